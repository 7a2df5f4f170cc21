// The Windows-1252 code page of the rich text the documents write and read.
#pragma once

#include <QByteArray>
#include <QString>

// The byte of a character in the code page, -1 when it has none.
int ByteCp1252(char16_t u);
// The character of a byte.
char16_t CarattereCp1252(unsigned char b);
