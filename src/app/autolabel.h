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
    // With this on, a one-line text too wide for the label keeps the label's
    // font and is drawn as far as its words fit, the rest left out (all of it
    // when not even the first word fits), rather than drawn smaller.
    void sätt_släpp_det_som_inte_ryms(bool på);
    // The part of the text drawn now: all of it, or with the setting above the
    // leading words that fit.
    QString synlig_text() const;

protected:
    // The text in its own colour; with autosize off, a one-line text too wide for
    // the label in a font just small enough to show it whole (or its words that
    // fit, see above). The label's font stays as set.
    void paintEvent(QPaintEvent* e) override;

private:
    bool autosize_ = false;
    bool släpp_ = false;
};
