#include "platform/testo_xml.h"

bool CarattereXmlValido(char16_t c)
{
    return c >= 0x20 ? (c != 0xFFFE && c != 0xFFFF) : (c == 0x09 || c == 0x0A || c == 0x0D);
}

QByteArray Utf8PerXml(const QString &s)
{
    for (QChar c : s) {
        if (!CarattereXmlValido(c.unicode())) {
            QString pulito;
            pulito.reserve(s.size());
            for (QChar d : s)
                if (CarattereXmlValido(d.unicode()))
                    pulito.append(d);
            return pulito.toUtf8();
        }
    }
    return s.toUtf8();
}
