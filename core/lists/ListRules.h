#pragma once

#include <QColor>
#include <QString>

// Rules every list screen shares: the row tint, the exact-match highlight test
// and the row entrance kinds (the numbering RowEntrance.qml draws).
namespace ListRules {

// The entrance animation of a list's visible rows, by kind.
enum EntranceKind : int {
    SlideIn = 0,
    SpringIn = 1,
    FadeIn = 2,
    FallIn = 3,
    Shake = 4,
    FlipOver = 5,
    RiseToTop = 6,
    SpringList = 7,
    ShrinkToTop = 8,
    LayDown = 9,
    Rotate = 10,
};

// Odd rows of a section are tinted #CFE2F3 at 10 % opacity; even rows are clear.
QColor rowTint(int rowInSection);

// True when `name` equals the searched text once both are upper-cased; an empty
// search or a missing name never matches.
bool isExactMatch(const QString &name, const QString &searchText);

// Font size of a highlighted (exactly matching) row's big label.
inline constexpr int HighlightFontSize = 40;

} // namespace ListRules
