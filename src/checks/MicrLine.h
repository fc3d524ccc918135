#pragma once

#include <QFont>
#include <QString>
#include <stdexcept>
#include <vector>

// The bank's line at the foot of a check, laid out as the bank's reader expects it: each character in
// a numbered position counted from the check's right edge, whatever the lengths of the numbers.
namespace tv::checks {

inline constexpr char16_t kTransitSymbol = u'\u2446';
inline constexpr char16_t kAmountSymbol = u'\u2447';
inline constexpr char16_t kOnUsSymbol = u'\u2448';
inline constexpr char16_t kDashSymbol = u'\u2449';

// The right edge of position 1 stands this far from the check's right edge; each position is one
// character pitch further left.
inline constexpr double kMicrFirstPositionInches = 5.0 / 16;
inline constexpr double kMicrPitchInches = 1.0 / 8;
// The characters' bottoms stand this far above the check's bottom edge, inside the band that must
// hold nothing else.
inline constexpr double kMicrBaselineInches = 3.0 / 16;
inline constexpr double kMicrClearBandInches = 5.0 / 8;

// Where the fields end: the on-us field's last character, the transit symbols, and the auxiliary
// on-us field's last character.
inline constexpr int kOnUsEnd = 14;
inline constexpr int kOnUsStart = 31;
inline constexpr int kTransitEnd = 33;
inline constexpr int kTransitStart = 43;
inline constexpr int kAuxOnUsEnd = 45;

// Distance from the check's right edge to the right edge of a position, in inches.
double micrPositionRight(int position);

// A run of characters whose last one stands at `position`.
struct MicrRun {
    int position = 0;
    QString text;

    bool operator==(const MicrRun&) const = default;
};

// A line that cannot print where a reader would read it; the text says why in the user's words.
class MicrError : public std::runtime_error {
public:
    explicit MicrError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// The runs of a MICR line's text: the routing number between its transit symbols at positions 43 and
// 33, what follows it (the on-us field) ending at position 14, and what comes before it (the
// auxiliary on-us field) ending at position 45. The letters A to D stand for the four symbols, as the
// font draws them. `lastPosition` is the furthest position the check is wide enough for. Throws
// MicrError for a line without a valid routing number or account number, with a character a
// reader cannot read, or with a field longer than its positions.
std::vector<MicrRun> layoutMicrLine(const QString& line, int lastPosition);

// Whether text drawn in this font is a MICR line.
bool isMicrFont(const QFont& font);

// An expression of a MICR line as the designer shows it in a plain font: each symbol named, also the
// letters that stand for them inside quoted text.
QString micrExpressionNamed(const QString& expression);

} // namespace tv::checks
