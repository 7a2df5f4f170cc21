// Helpers of the drawing tests: DXF text built from pairs, and a recorder of the drawing's events.
#pragma once

#include "drawing/planix_drawing.h"
#include "common/stampa_qstring.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <initializer_list>
#include <utility>
#include <vector>

using Pair = std::pair<int, const char *>;

// Pairs as DXF lines ("code\r\nvalue\r\n").
inline QByteArray Dxf(std::initializer_list<Pair> pairs)
{
    QByteArray out;
    for (const Pair &p : pairs) {
        out += QByteArray::number(p.first).rightJustified(3, ' ');
        out += "\r\n";
        out += p.second;
        out += "\r\n";
    }
    return out;
}

// A section around its pairs.
inline QByteArray Section(const char *name, const QByteArray &body)
{
    return Dxf({{0, "SECTION"}, {2, name}}) + body + Dxf({{0, "ENDSEC"}});
}

inline QByteArray Eof() { return Dxf({{0, "EOF"}}); }

struct Events {
    std::vector<std::pair<int, QString>> errors;
    std::vector<std::pair<int, int>> status;

    explicit Events(PlanixDrawing &d)
    {
        QObject::connect(&d, &PlanixDrawing::Error, [this](int16_t &c, QString &t) { errors.emplace_back(c, t); });
        QObject::connect(&d, &PlanixDrawing::ReadStatus,
                         [this](int32_t &total, int32_t &done) { status.emplace_back(total, done); });
    }
    int count(int code) const
    {
        int n = 0;
        for (const auto &e : errors)
            n += e.first == code;
        return n;
    }
    // Errors other than the closing "Ok".
    int failures() const { return int(errors.size()) - count(0); }
};

// A file holding `data`, alive as long as the object.
class TempDxf {
public:
    explicit TempDxf(const QByteArray &data, const QString &name = QStringLiteral("plan.dxf"))
    {
        path_ = dir_.path() + QLatin1Char('/') + name;
        QFile f(path_);
        if (f.open(QIODevice::WriteOnly))
            f.write(data);
    }
    const QString &path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

// A small complete drawing of version AC1015 with each section.
inline QByteArray SmallDrawing()
{
    return Section("HEADER", Dxf({{9, "$ACADVER"}, {1, "AC1015"}, {9, "$EXTMIN"}, {10, "0"}, {20, "0"}, {30, "0"},
                                 {9, "$EXTMAX"}, {10, "100"}, {20, "50"}, {30, "0"}, {9, "$CLAYER"}, {8, "0"}})) +
           Section("CLASSES", Dxf({{0, "CLASS"}, {1, "IMAGEDEF"}, {2, "AcDbRasterImageDef"}, {3, "ISM"},
                                   {90, "0"}, {280, "0"}, {281, "0"}})) +
           Section("TABLES", Dxf({{0, "TABLE"}, {2, "LAYER"}, {5, "2"}, {100, "AcDbSymbolTable"}, {70, "2"},
                                  {0, "LAYER"}, {5, "10"}, {100, "AcDbSymbolTableRecord"}, {2, "0"}, {70, "0"},
                                  {62, "7"}, {6, "CONTINUOUS"}, {0, "LAYER"}, {5, "11"}, {2, "Walls"}, {70, "0"},
                                  {62, "-3"}, {6, "CONTINUOUS"}, {0, "ENDTAB"}})) +
           Section("BLOCKS", Dxf({{0, "BLOCK"}, {5, "20"}, {8, "0"}, {2, "DOOR"}, {70, "0"}, {10, "1"}, {20, "1"},
                                  {30, "0"}, {3, "DOOR"}, {0, "LINE"}, {8, "0"}, {10, "1"}, {20, "1"}, {11, "2"},
                                  {21, "1"}, {0, "ENDBLK"}, {5, "21"}, {8, "0"}})) +
           Section("ENTITIES", Dxf({{0, "LINE"}, {5, "30"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {11, "10"},
                                    {21, "5"}, {31, "0"}, {0, "INSERT"}, {5, "31"}, {8, "WALLS"}, {2, "DOOR"},
                                    {10, "10"}, {20, "20"}, {41, "2"}, {42, "3"}, {50, "90"}})) +
           Section("OBJECTS", Dxf({{0, "DICTIONARY"}, {5, "C"}, {3, "ACAD_IMAGE_DICT"}, {350, "1F"},
                                   {0, "imagedef"}, {5, "1F"}, {1, "C:\\img\\plan.png"}})) +
           Eof();
}
