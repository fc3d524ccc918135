#pragma once

class QLineEdit;

namespace tv::ui {

// A box for a one-line field: typing and pasting stop at the field's width (maxLength, 0 for no
// limit), and line breaks and tabs pasted in become spaces.
void limitText(QLineEdit* edit, int maxLength);

} // namespace tv::ui
