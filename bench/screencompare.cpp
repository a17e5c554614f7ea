// SPDX-License-Identifier: GPL-3.0-or-later
//
// Compares screenshots with the board's own full repaint.
//
// Usage: screen_compare [--above ROWS] BOARD.png FINAL.png [SHOT.png...]
//   Finds BOARD in FINAL, pixel for pixel, and says whether the screen holds
//   exactly what a full repaint draws. Every SHOT, taken earlier at the same
//   place, is then checked for what a stale or torn frame leaves behind:
//   as many pixels of the disks' fill (white) as the final board has, the
//   disks never overlapping one another; counted in the board's first ROWS
//   device rows (the playing area, above the buttons), else all of it.
// Exits 0 when all hold.
#include <QCoreApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QImage Load(const char *path)
{
    QImage image(QString::fromLocal8Bit(path));
    if (image.isNull()) {
        std::fprintf(stderr, "screen_compare: cannot read %s\n", path);
        std::exit(2);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// The top left corners in `screen` where `board`'s first row lies.
QList<QPoint> Candidates(const QImage &screen, const QImage &board)
{
    QList<QPoint> found;
    const qsizetype row = qsizetype(board.width()) * 4;
    for (int y = 0; y + board.height() <= screen.height(); ++y) {
        const uchar *line = screen.constScanLine(y);
        for (int x = 0; x + board.width() <= screen.width(); ++x)
            if (std::memcmp(line + qsizetype(x) * 4, board.constScanLine(0), row) == 0)
                found << QPoint(x, y);
    }
    return found;
}

long Differences(const QImage &screen, const QImage &board, QPoint at)
{
    long differ = 0;
    for (int y = 0; y < board.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(screen.constScanLine(at.y() + y)) + at.x();
        const QRgb *b = reinterpret_cast<const QRgb *>(board.constScanLine(y));
        for (int x = 0; x < board.width(); ++x)
            differ += (a[x] & 0xffffff) != (b[x] & 0xffffff);
    }
    return differ;
}

long White(const QImage &screen, const QRect &area)
{
    long count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            count += (line[x] & 0xffffff) == 0xffffff;
    }
    return count;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    int above = -1;
    if (argc > 2 && std::strcmp(argv[1], "--above") == 0) {
        above = std::atoi(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: screen_compare BOARD.png FINAL.png [SHOT.png...]\n");
        return 2;
    }
    const QImage board = Load(argv[1]);
    const QImage final = Load(argv[2]);
    QPoint at(-1, -1);
    long best = -1;
    for (const QPoint &candidate : Candidates(final, board)) {
        const long differ = Differences(final, board, candidate);
        if (best < 0 || differ < best) {
            best = differ;
            at = candidate;
        }
    }
    if (best < 0) {
        std::printf("%s: the board's first row is nowhere on the screen\n", argv[2]);
        return 1;
    }
    std::printf("%s: board %dx%d found at %d,%d; %ld pixels differ from a full repaint\n", argv[2], board.width(),
                board.height(), at.x(), at.y(), best);
    bool good = best == 0;
    const int rows = above > 0 && above < board.height() ? above : board.height();
    const QRect area(at, QSize(board.width(), rows));
    const long white = White(board, QRect(0, 0, board.width(), rows));
    for (int i = 3; i < argc; ++i) {
        const long shot = White(Load(argv[i]), area);
        std::printf("%s: %ld pixels of disk fill on the board, %ld at the end%s\n", argv[i], shot, white,
                    shot == white ? "" : "  <- differs");
        good = good && shot == white;
    }
    std::printf("%s\n", good ? "all identical" : "NOT identical");
    return good ? 0 : 1;
}
