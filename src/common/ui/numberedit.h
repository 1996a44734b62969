#pragma once

#include <optional>
#include <QLineEdit>

namespace lw {

// The common ground of the number edits: typing is limited to digits and a few signs,
// and leaving the edit rewrites its text in the edit's own form.
class NumberEdit : public QLineEdit {
    Q_OBJECT
public:
    QSize sizeHint() const override;

protected:
    // allowed: the characters besides digits and control characters that typing keeps.
    NumberEdit(const QString& allowed, QWidget* parent);

    // Shows the text's value again in the edit's own form.
    virtual void Rewrite() = 0;

    // The number in text, with "," and "." both taken as the decimal point; none when
    // the text is no finite number.
    static std::optional<double> ReadNumber(QString text);

    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool keeps(const QString& typed) const;

    QString m_allowed;
};

} // namespace lw
