#pragma once

#include <QtGlobal>
#include <array>
#include <vector>

namespace tv::csv {

// Where a text fails to parse, as an offset into it.
struct ScanFault {
    enum Reason { TerminatingMissing, UnexpectedAfterTerminating };
    qsizetype position;
    Reason reason;
};

// One field of a scanned line: the raw text between begin and end (inside the quotes when enclosed),
// and whether its value must be enclosed in normal form.
struct FieldSpan {
    qsizetype begin;
    qsizetype end;
    bool enclosed;
    bool needsEnclosing;
};

struct LineScan {
    qsizetype end;  // where the line's text ends (its line break, or the end of the text)
    qsizetype next; // where the next line begins
    bool normal;    // every field is already in normal form
};

// Walks a delimited text line by line under the strict quoting rules. Ch is char (UTF-8 with an ASCII
// separator and quote) or char16_t.
template <class Ch> class Scanner {
public:
    Scanner(const Ch* text, qsizetype size, char16_t separator, char16_t enclosing, bool spaces)
        : s_(text), n_(size), sep_(separator), q_(enclosing) {
        for (unsigned c = 0; c < 256; ++c) {
            const bool blank = spaces && (c == ' ' || c == '\t');
            const bool lineBreak = c == '\r' || c == '\n';
            class_[c] = quint8((c == separator || lineBreak ? kStop : 0) |
                               (c == enclosing || blank ? kSpecialBare : 0) |
                               (c == separator || lineBreak || blank ? kSpecialEnclosed : 0));
        }
    }

    // Scans the line that starts at i; appends its fields to spans when given. Throws ScanFault.
    LineScan line(qsizetype i, std::vector<FieldSpan>* spans) const {
        bool normal = true;
        for (;;) {
            const FieldSpan f = (i < n_ && s_[i] == q_) ? enclosedField(i) : bareField(i);
            normal = normal && (f.enclosed == f.needsEnclosing);
            if (spans) {
                spans->push_back(f);
            }
            if (i < n_ && s_[i] == sep_) {
                ++i;
                continue;
            }
            const qsizetype end = i;
            if (i < n_) {
                i += (s_[i] == '\r' && i + 1 < n_ && s_[i + 1] == '\n') ? 2 : 1;
            }
            return {end, i, normal};
        }
    }

private:
    static constexpr quint8 kStop = 1, kSpecialBare = 2, kSpecialEnclosed = 4;

    quint8 classOf(Ch c) const {
        const auto u = static_cast<std::make_unsigned_t<Ch>>(c);
        if (u < 256) {
            return class_[u];
        }
        return quint8((u == sep_ ? kStop | kSpecialEnclosed : 0) | (u == q_ ? kSpecialBare : 0));
    }

    FieldSpan bareField(qsizetype& i) const {
        const qsizetype begin = i;
        quint8 seen = 0;
        while (i < n_) {
            const quint8 k = classOf(s_[i]);
            if (k & kStop) {
                break;
            }
            seen |= k;
            ++i;
        }
        return {begin, i, false, (seen & kSpecialBare) != 0};
    }

    FieldSpan enclosedField(qsizetype& i) const {
        const qsizetype open = i++;
        bool special = false;
        for (;; ++i) {
            if (i >= n_) {
                throw ScanFault{open, ScanFault::TerminatingMissing};
            }
            if (s_[i] == q_) {
                if (i + 1 < n_ && s_[i + 1] == q_) {
                    special = true;
                    ++i;
                    continue;
                }
                break;
            }
            special = special || (classOf(s_[i]) & kSpecialEnclosed);
        }
        const FieldSpan f{open + 1, i, true, special};
        ++i;
        if (i < n_ && !(classOf(s_[i]) & kStop)) {
            throw ScanFault{i, ScanFault::UnexpectedAfterTerminating};
        }
        return f;
    }

    const Ch* s_;
    qsizetype n_;
    char16_t sep_, q_;
    std::array<quint8, 256> class_{};
};

} // namespace tv::csv
