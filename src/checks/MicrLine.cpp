#include "checks/MicrLine.h"

#include "accounts/BankDetails.h"
#include "checks/MicrFont.h"

#include <QCoreApplication>

namespace tv::checks {

namespace {

QString say(const char* text) {
    return QCoreApplication::translate("tv::checks::MicrLine", text);
}

// The symbols as a template may type them: the letters the font draws as them.
QChar symbolOf(QChar c) {
    switch (c.unicode()) {
    case u'A':
        return kTransitSymbol;
    case u'B':
        return kAmountSymbol;
    case u'C':
        return kOnUsSymbol;
    case u'D':
        return kDashSymbol;
    default:
        return c;
    }
}

bool readable(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u' ' || (c >= kTransitSymbol && c <= kDashSymbol);
}

bool hasNumber(const QString& field) {
    return std::any_of(field.begin(), field.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
}

MicrError noNumbers() {
    return MicrError(
        say("The check's MICR line has no routing number or no account number. Set the checkbook file's "
            "bank numbers in Bank Details (File > Files, or the Bank Details button of Print Checks; on "
            "the command line: tessavorn-cli bank FILE --routing N --account N), or switch the "
            "template's MICR line off in its Report Options for checks that have it printed already."));
}

void fits(const MicrRun& run, int from, int to) {
    if (run.position < from || run.position + run.text.size() - 1 > to) {
        throw MicrError(say("The MICR line's field \"%1\" is longer than its %2 places on the check.")
                            .arg(run.text)
                            .arg(to - from + 1));
    }
}

} // namespace

double micrPositionRight(int position) {
    return kMicrFirstPositionInches + (position - 1) * kMicrPitchInches;
}

std::vector<MicrRun> layoutMicrLine(const QString& text, int lastPosition) {
    QString line;
    for (QChar c : text) {
        line += symbolOf(c);
    }
    for (QChar c : line) {
        if (!readable(c)) {
            throw MicrError(say("The check's MICR line holds \"%1\", which a bank's reader cannot read: only "
                                "digits, spaces and the four MICR symbols print there.")
                                .arg(c));
        }
    }
    const qsizetype open = line.indexOf(kTransitSymbol);
    const qsizetype close = open < 0 ? -1 : line.indexOf(kTransitSymbol, open + 1);
    if (close < 0) {
        throw noNumbers();
    }
    const QString routing = line.mid(open + 1, close - open - 1).trimmed();
    const QString onUs = line.mid(close + 1).trimmed();
    const QString auxOnUs = line.left(open).trimmed();
    if (!hasNumber(routing) || !hasNumber(onUs)) {
        throw noNumbers();
    }
    if (!routingNumberValid(routing)) {
        throw MicrError(say("The routing number %1 on the check's MICR line is not a routing number: it "
                            "has nine digits whose check digit fits the other eight.")
                            .arg(routing));
    }
    std::vector<MicrRun> runs{{kOnUsEnd, onUs}, {kTransitEnd, kTransitSymbol + routing + kTransitSymbol}};
    fits(runs[0], kOnUsEnd, kOnUsStart);
    if (!auxOnUs.isEmpty()) {
        runs.push_back({kAuxOnUsEnd, auxOnUs});
        fits(runs.back(), kAuxOnUsEnd, lastPosition);
    }
    return runs;
}

bool isMicrFont(const QFont& font) {
    const QString family = registerMicrFont();
    return !family.isEmpty() && font.family() == family;
}

QString micrExpressionNamed(const QString& expression) {
    const auto name = [](QChar symbol) -> QString {
        switch (symbol.unicode()) {
        case kTransitSymbol:
            return say("<transit>");
        case kAmountSymbol:
            return say("<amount>");
        case kOnUsSymbol:
            return say("<on-us>");
        case kDashSymbol:
            return say("<dash>");
        default:
            return symbol;
        }
    };
    QString shown;
    bool quoted = false;
    for (QChar c : expression) {
        if (c == u'\'') {
            quoted = !quoted;
        }
        shown += name(quoted ? symbolOf(c) : c);
    }
    return shown;
}

} // namespace tv::checks
