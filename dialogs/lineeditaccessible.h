// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A one-line text field for a screen reader, as the toolkit presents it but
// for one thing: the text's attributes are reported as one run over the
// whole text. The toolkit reports an empty run at every character, which
// Orca takes as runs ending one character early, so that it reads "10" as
// "1". Installed once, before the first field is made; fields that hide
// their text (passwords) are left to the toolkit.
void InstallLineEditAccessibility();
