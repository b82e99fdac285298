#include "imaging/formats/metafile/EmfConverterInput.h"

#include "imaging/formats/metafile/EmfHeader.h"

#include "imaging/core/PictureError.h"

#include <QtEndian>

namespace tavolux {

namespace {

enum EmfRecord : quint32
{
    EmrHeader = 1,
    EmrEof = 14,
    EmrExtCreateFontIndirectW = 82,
    EmrExtTextOutA = 83,
    EmrExtTextOutW = 84,
    EmrPolyTextOutA = 96,
    EmrPolyTextOutW = 97,
    EmrSmallTextOut = 108,
};

quint32 Read32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Where an EMRTEXT block lies in its record and what it holds.
struct TextRun
{
    qsizetype offset; // of the characters, from the start of the file
    qsizetype length; // in characters
};

// An EMRTEXT block at `at` (from the record's start): its characters lie at offString from the
// record's start. A run that does not fit its record, or would lie over the record's type and
// size, is dropped from the copy (length 0).
TextRun ReadTextRun(const QByteArray& emf, qsizetype record, qsizetype recordSize, qsizetype at,
                    int characterBytes)
{
    if (at + 20 > recordSize)
        return {0, 0};
    const qint64 count = Read32(emf, record + at + 8);
    const qint64 offset = Read32(emf, record + at + 12);
    if (offset < 8 || offset > recordSize || count > (recordSize - offset) / characterBytes)
        return {0, 0};
    return {record + offset, qsizetype(count)};
}

// Text of a run as Windows would show it: UTF-16, or 8-bit characters. Characters that XML cannot
// carry (control codes, lone surrogates) are left out, as they draw nothing.
QString RunText(const QByteArray& emf, TextRun run, int characterBytes)
{
    const QString text =
        characterBytes == 2
            ? QString::fromUtf16(reinterpret_cast<const char16_t*>(emf.constData() + run.offset),
                                 run.length)
            : QString::fromLatin1(emf.constData() + run.offset, run.length);
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            shown += c;
            shown += text[++i];
        } else if (!c.isSurrogate() && (c.unicode() >= 0x20 || c == u'\t') &&
                   c.unicode() != 0xFFFE && c.unicode() != 0xFFFF) {
            shown += c;
        }
    }
    return shown;
}

void WritePlaceholder(QByteArray& emf, TextRun run, int characterBytes, qsizetype index)
{
    const char letter = TextPlaceholder(index, 1).at(0).toLatin1();
    for (qsizetype i = 0; i < run.length; ++i) {
        char* character = emf.data() + run.offset + i * characterBytes;
        character[0] = letter;
        if (characterBytes == 2)
            character[1] = 0;
    }
}

// A font's face, full name, style and script (UTF-16, 32 or 64 characters each) keep only
// letters, digits, blanks and hyphens.
void CleanFontNames(QByteArray& emf, qsizetype record, qsizetype recordSize)
{
    constexpr qsizetype namesStart = 12 + 28;
    constexpr qsizetype namesEnd = namesStart + 2 * (32 + 64 + 32 + 32);
    for (qsizetype at = namesStart; at + 2 <= std::min(recordSize, namesEnd); at += 2) {
        char* unit = emf.data() + record + at;
        const char16_t c = qFromLittleEndian<quint16>(unit);
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                           (c >= u'0' && c <= u'9') || c == u' ' || c == u'-' || c == 0;
        if (!plain)
            qToLittleEndian<quint16>(u' ', unit);
    }
}

} // namespace

QString TextPlaceholder(qsizetype index, qsizetype length)
{
    return QString(length, QChar(char16_t(u'A' + index % 26)));
}

EmfConverterInput PrepareEmfForConverter(QByteArray emf, const QString& fileName)
{
    // The walk below trusts every record to fit; this copy is checked on its own account.
    DecodeBudget records;
    CheckEmfRecords(emf, fileName, records);
    EmfConverterInput input;
    qsizetype record = 0;
    while (record + 8 <= emf.size()) {
        const quint32 type = Read32(emf, record);
        const qint64 size = Read32(emf, record + 4);

        const auto scrub = [&](qsizetype at, int characterBytes) {
            const TextRun run = ReadTextRun(emf, record, qsizetype(size), at, characterBytes);
            input.texts << RunText(emf, run, characterBytes);
            WritePlaceholder(emf, run, characterBytes, input.texts.size() - 1);
        };
        switch (type) {
        case EmrExtTextOutA:
        case EmrExtTextOutW:
            scrub(36, type == EmrExtTextOutW ? 2 : 1);
            break;
        case EmrPolyTextOutA:
        case EmrPolyTextOutW: {
            const qint64 count = size >= 40 ? Read32(emf, record + 36) : 0;
            for (qint64 i = 0; i < count && 40 + (i + 1) * 40 <= size; ++i)
                scrub(40 + i * 40, type == EmrPolyTextOutW ? 2 : 1);
            break;
        }
        case EmrSmallTextOut:
            // Its characters follow an optional clip rectangle. The converter does not draw the
            // record; zeroed, it holds no characters for any reader.
            emf.replace(record + 8, size - 8, QByteArray(size - 8, '\0'));
            break;
        case EmrExtCreateFontIndirectW:
            CleanFontNames(emf, record, qsizetype(size));
            break;
        default:
            break;
        }
        record += size;
        if (type == EmrEof)
            break;
    }
    input.emf = std::move(emf);
    return input;
}

} // namespace tavolux
