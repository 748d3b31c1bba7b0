#pragma once

#include "TextBoxKeys.h"

#include <QLineEdit>

namespace hexaloom::inline controls {

// A single-line text box with a key filter and focus reports. Text pasted or
// dropped into it stays on one line: each line break becomes a blank.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    TextBoxKeys *keys() const { return m_keys; }
    void setKeyPress(KeyPressHandler handler) { m_keys->setKeyPress(std::move(handler)); }

private:
    TextBoxKeys *m_keys;
};

} // namespace hexaloom::inline controls
