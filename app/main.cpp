#include "startup.h"

int main(int argc, char **argv) { return RunSpindrel(argc, argv); }
