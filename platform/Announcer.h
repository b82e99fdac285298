#pragma once

#include <QWidget>

#include <array>

namespace tavolux {

// News for screen readers, shown nowhere on the screen. Assistive technology meets each news as a
// notification that appears, which a screen reader speaks once, wherever the focus is; nothing is
// left for the focus to read again when it comes back. The announcer and its notices have no
// size and paint nothing.
class TAnnouncer : public QWidget
{
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* parent = nullptr);

    void Announce(const QString& news);
    // The last news; empty before the first.
    QString News() const;
    // The notification that carries the last news, or null before the first.
    QWidget* LastNotice() const;

private:
    // A screen reader reads a notice's text when it comes to the notice's appearance, which may
    // be after later news when news comes fast. So each news takes the notice used longest ago,
    // and a notice keeps its text until the others have been used.
    std::array<QWidget*, 8> Notices{};
    std::size_t Last = 0;
};

} // namespace tavolux
