#include "TextBox.h"

#include <QRegularExpression>
#include <QValidator>

namespace hexaloom::inline controls {

namespace {
// Keeps a single-line box on one line. The toolkit keeps the line breaks of
// pasted or dropped text, and the lines then wrap over each other where the
// text is shown; each break (CR LF counts as one) becomes a blank, so that
// nothing pasted is lost.
class OneLine : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        static const QRegularExpression breaks(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}\\x{85}]"));
        if (input.contains(breaks)) {
            // The cursor stays after the same character: a CR LF before it is one character less.
            const qsizetype pairsBefore = input.left(pos).count(QStringLiteral("\r\n"));
            input.replace(breaks, QStringLiteral(" "));
            pos = int(qBound<qsizetype>(0, pos - pairsBefore, input.size()));
        }
        return Acceptable;
    }
};
} // namespace

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
    , m_keys(new TextBoxKeys(this))
{
    setValidator(new OneLine(this));
}

} // namespace hexaloom::inline controls
