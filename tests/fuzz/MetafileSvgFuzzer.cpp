// A libFuzzer target for the rebuild of the metafile converter's SVG: each input stands for the
// converter's output, with three text runs and two pictures to put back, and what the rebuild
// lets through is drawn as an enhanced metafile is drawn. A PictureError is a correct answer; a
// crash, a sanitizer report, a leak, a hang or a drawing that takes too long is not.
#include "imaging/core/PictureError.h"
#include "imaging/formats/metafile/MetafileSvg.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// Runs that the converter's placeholders stand for: plain, empty, and markup to be escaped.
const QStringList Texts{QStringLiteral("Tavolux"), QString(),
                        QStringLiteral("]]></text><image href=\"x\"/>")};
const QSize Picture(160, 120);

// The program's own pictures, which the stand-ins of colours 1 and 2 name.
QList<QImage> Pictures()
{
    QImage opaque(4, 2, QImage::Format_ARGB32);
    opaque.fill(Qt::red);
    QImage clear(1, 1, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    return {opaque, clear};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Text is drawn with fonts, which need a GUI application (with no screen).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const auto application = std::make_unique<QGuiApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray svg(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray rebuilt;
    try {
        rebuilt = tavolux::RebuildMetafileSvg(svg, Texts, Pictures(), {}, Picture,
                                              QStringLiteral("fuzz.emf"));
    } catch (const tavolux::PictureError&) {
        return 0;
    }
    QSvgRenderer renderer(rebuilt);
    if (!renderer.isValid())
        return 0;
    QImage picture(Picture, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), Picture));
    return 0;
}
