#include "platform/ui/TextLimits.h"

#include <QLineEdit>
#include <QValidator>

namespace tv::ui {

namespace {

class OneLineValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        for (QChar& c : input) {
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')) {
                c = QLatin1Char(' ');
            }
        }
        return Acceptable;
    }
};

} // namespace

void limitText(QLineEdit* edit, int maxLength) {
    if (maxLength > 0) {
        edit->setMaxLength(maxLength);
    }
    if (!edit->validator()) {
        edit->setValidator(new OneLineValidator(edit));
    }
}

} // namespace tv::ui
