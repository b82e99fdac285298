#include "imaging/formats/metafile/EmfHeader.h"

#include "imaging/core/PictureError.h"
#include "imaging/core/PictureLimits.h"

#include <QDataStream>
#include <QtEndian>
#include <cmath>

namespace tavolux {

namespace {

constexpr quint32 EmrHeader = 1;
constexpr quint32 EmfSignature = 0x464D4520; // " EMF"
constexpr double HundredthsOfMmPerInch = 2540.0;

} // namespace

EmfHeader ReadEmfHeader(const QByteArray& emf, const QString& fileName)
{
    QDataStream in(emf);
    in.setByteOrder(QDataStream::LittleEndian);
    quint32 type = 0;
    quint32 recordSize = 0;
    qint32 bounds[4];
    qint32 frame[4];
    quint32 signature = 0;
    quint32 skipped[3];
    quint16 handles = 0;
    quint16 reserved = 0;
    quint32 more[3];
    qint32 device[2];
    qint32 millimetres[2];
    in >> type >> recordSize;
    for (qint32& side : bounds)
        in >> side;
    for (qint32& side : frame)
        in >> side;
    in >> signature;
    if (in.status() != QDataStream::Ok || type != EmrHeader || signature != EmfSignature)
        throw PictureError::CannotRead(fileName,
                                       PictureError::tr("it is not an enhanced metafile"));
    for (quint32& value : skipped)
        in >> value;
    in >> handles >> reserved;
    for (quint32& value : more)
        in >> value;
    in >> device[0] >> device[1] >> millimetres[0] >> millimetres[1];

    const auto pixels = [](qint64 from, qint64 to) {
        return std::llround(static_cast<double>(to - from) * PictureLimits::MetafileDotsPerInch /
                            HundredthsOfMmPerInch);
    };
    const qint64 width = pixels(frame[0], frame[2]);
    const qint64 height = pixels(frame[1], frame[3]);
    // An enhanced metafile is drawn at the size it is shown at, so its own size is bounded as a
    // picture read while it is scaled; the loader applies the whole picture's bound when it must
    // be drawn at its own size.
    PictureLimits::CheckDeclaredSize(width, height, fileName, PictureLimits::Reading::Scaled);

    // Drawings are in the reference device's pixels, shifted so that the bounds start at 0.
    const bool deviceKnown = in.status() == QDataStream::Ok && device[0] > 0 && device[1] > 0 &&
                             millimetres[0] > 0 && millimetres[1] > 0;
    const double perHundredthX =
        deviceKnown ? device[0] / (millimetres[0] * 100.0) : 96.0 / HundredthsOfMmPerInch;
    const double perHundredthY =
        deviceKnown ? device[1] / (millimetres[1] * 100.0) : 96.0 / HundredthsOfMmPerInch;
    const QRectF frameInSvg(
        QPointF(frame[0] * perHundredthX - bounds[0], frame[1] * perHundredthY - bounds[1]),
        QPointF(frame[2] * perHundredthX - bounds[0], frame[3] * perHundredthY - bounds[1]));
    return {QSize(static_cast<int>(width), static_cast<int>(height)), frameInSvg,
            qint64(bounds[2]) - bounds[0]};
}

void CheckEmfRecords(const QByteArray& emf, const QString& fileName, DecodeBudget& budget)
{
    // The end-of-file record ends the records: programs leave whatever was in their buffer after
    // it (a chart's file has 11 KB there), which no reader takes for records.
    constexpr quint32 emrEof = 14;
    qsizetype record = 0;
    while (record + 8 <= emf.size()) {
        const quint32 type = qFromLittleEndian<quint32>(emf.constData() + record);
        const qint64 size = qFromLittleEndian<quint32>(emf.constData() + record + 4);
        if (size < 8 || size % 4 != 0 || size > emf.size() - record)
            throw PictureError::Damaged(fileName, PictureError::tr("in its records"));
        if (!budget.Charge(DecodeBudget::Work::Records))
            throw PictureError::CannotRead(
                fileName, PictureError::tr("the metafile has more than %L1 records")
                              .arg(DecodeBudget::Limit(DecodeBudget::Work::Records)));
        record += size;
        if (type == emrEof)
            break;
    }
}

} // namespace tavolux
