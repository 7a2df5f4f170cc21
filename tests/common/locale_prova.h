// Runs a test under a given C and Qt locale and puts both back afterwards. Number input and output
// are tested under the C locale and under it_IT.UTF-8, whose decimal separator is a comma.
#pragma once

#include <QLocale>
#include <QString>

#include <clocale>
#include <string>

class LocaleProva {
public:
    // `nome` is "C" or a POSIX name such as "it_IT.UTF-8".
    explicit LocaleProva(const char *nome) : precedenteQt_(QLocale())
    {
        if (const char *c = std::setlocale(LC_ALL, nullptr))
            precedenteC_ = c;
        attivo_ = std::setlocale(LC_ALL, nome) != nullptr;
        const QString n = QString::fromLatin1(nome);
        QLocale::setDefault(n == QLatin1String("C") ? QLocale::c() : QLocale(n.section(QLatin1Char('.'), 0, 0)));
    }
    ~LocaleProva()
    {
        std::setlocale(LC_ALL, precedenteC_.c_str());
        QLocale::setDefault(precedenteQt_);
    }
    LocaleProva(const LocaleProva &) = delete;
    LocaleProva &operator=(const LocaleProva &) = delete;

    // False when the system lacks the C locale of that name (the Qt locale is set all the same).
    bool attivo() const { return attivo_; }

private:
    std::string precedenteC_ = "C";
    QLocale precedenteQt_;
    bool attivo_ = false;
};
