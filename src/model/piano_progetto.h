// The plan drawing a project carries: its whole DXF text, the four display switches saved with it
// and the pictures its image entities show, each under the handle of its image definition. The
// project keeps them in memory; the drawing control loads them from here.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

struct ImmaginePiano {
    QString Handle;
    QByteArray bytes;   // the picture file's bytes as the project file carries them

    bool operator==(const ImmaginePiano &) const = default;
};

struct PianoProgetto {
    QString FileDXF;    // empty: the project has no plan
    // Display switches (grid, axes, base point, limits); no value when the file does not say.
    std::optional<bool> ShowGrid, ShowAxes, ShowBasePoint, ShowLimits;
    std::vector<ImmaginePiano> ImmaginiDXF;

    bool Presente() const { return !QStringView(FileDXF).trimmed().isEmpty(); }   // a view: no copy of the text
    const ImmaginePiano *Immagine(const QString &handle) const
    {
        for (const ImmaginePiano &i : ImmaginiDXF)
            if (i.Handle == handle)
                return &i;
        return nullptr;
    }

    bool operator==(const PianoProgetto &) const = default;
};
