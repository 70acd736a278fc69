// Encoding through the C library's iconv, which knows every code set the system's locales use.
#include "common/code_page.h"

#include <cerrno>
#include <iconv.h>
#include <langinfo.h>

namespace quorvel {

QByteArray LocaleCodeSet()
{
    return QByteArray(nl_langinfo(CODESET));
}

QByteArray EncodeInCodeSet(const QString &text, const QByteArray &codeSet)
{
    const QByteArray utf8 = text.toUtf8();
    iconv_t convert = iconv_open((codeSet + "//TRANSLIT").constData(), "UTF-8");
    if (convert == iconv_t(-1))
        return utf8;
    QByteArray out;
    QByteArray chunk(4096, Qt::Uninitialized);
    char *in = const_cast<char *>(utf8.constData());
    std::size_t inLeft = std::size_t(utf8.size());
    while (inLeft > 0) {
        char *to = chunk.data();
        std::size_t toLeft = std::size_t(chunk.size());
        const std::size_t done = iconv(convert, &in, &inLeft, &to, &toLeft);
        out.append(chunk.constData(), chunk.size() - qsizetype(toLeft));
        if (done != std::size_t(-1) || errno == E2BIG)
            continue;
        // A character with no likeness in the code set (EILSEQ), or a cut one at the end (EINVAL).
        out.append('?');
        do {
            ++in;
            --inLeft;
        } while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
    }
    char *to = chunk.data();
    std::size_t toLeft = std::size_t(chunk.size());
    iconv(convert, nullptr, nullptr, &to, &toLeft);
    out.append(chunk.constData(), chunk.size() - qsizetype(toLeft));
    iconv_close(convert);
    return out;
}

QByteArray EncodeInLocaleCodePage(const QString &text)
{
    return EncodeInCodeSet(text, LocaleCodeSet());
}

}  // namespace quorvel
