#pragma once
// A label that can size itself to its text, as the window's design has it for the
// clock, banner and club-name labels: while `autosize` is on, a new caption or
// font gives the label the size of its one-line text (its left and top stay); a
// size given to it stays until then.
#include <QLabel>

class Autoetikett : public QLabel {
public:
    using QLabel::QLabel;

    // These hide QLabel's: call them through an Autoetikett pointer.
    void setText(const QString& text);
    void setFont(const QFont& font);
    // Turning it on sizes the label now unless `anpassa_nu` is false.
    void sätt_autosize(bool på, bool anpassa_nu = true);
    bool autosize() const { return autosize_; }
    // The label's size to the text now.
    void anpassa();

private:
    bool autosize_ = false;
};
