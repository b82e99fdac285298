/*
 * Passes news around a ring of child widgets without size, hiding, renaming and showing the next
 * one for each.
 */
#include "platform/Announcer.h"

namespace tavolux {

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent)
{
    setFixedSize(0, 0);
    for (QWidget*& notice : Notices) {
        notice = new QWidget(this);
        notice->setFixedSize(0, 0);
        notice->hide();
    }
    // Makes the first news take notice 0.
    Last = Notices.size() - 1;
}

void TAnnouncer::Announce(const QString& news)
{
    Last = (Last + 1) % Notices.size();
    QWidget* notice = Notices[Last];
    // A screen reader speaks a notification as it is shown.
    notice->hide();
    notice->setAccessibleName(news);
    notice->show();
}

QString TAnnouncer::News() const
{
    const QWidget* notice = LastNotice();
    return notice ? notice->accessibleName() : QString();
}

QWidget* TAnnouncer::LastNotice() const
{
    QWidget* notice = Notices[Last];
    // isHidden looks at the notice's own state, so a hidden parent does not lose the news.
    return notice->isHidden() ? nullptr : notice;
}

} // namespace tavolux
