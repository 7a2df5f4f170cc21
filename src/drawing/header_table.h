// The header variables of a DXF file, declared once in the order the writer puts them: the reader
// finds a variable by its name here and the writer walks the table. Each entry says where its
// value lives, its group code, the versions that carry it and the rule of its value.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

struct PlanixHeader;
struct PlanixViewportSettings;

enum class DxfHeaderKind : uint8_t { I16, F32, F64, Text, PointF, PointD };

// The versions written: every one, after version 10, after 2000, the viewport settings of versions
// up to 10, from version 13 when the value is set, or read only.
enum class DxfHeaderWhen : uint8_t { Always, After10, After2000, OldViewport, WhenSet, Never };

// How a value is read and written beyond its kind.
enum class DxfHeaderRule : uint8_t {
    Plain,
    Version,     // $ACADVER: the version written; the reader takes the version number from it
    CodePage,    // $DWGCODEPAGE: the code page of the write; the reader decodes with it
    Layer,       // $CLAYER: the first layer when the drawing names none
    LineType,    // $CELTYPE: BYLAYER when the drawing names none
    TextStyle,   // $TEXTSTYLE: the drawing's current style, STANDARD when none
    Color,       // $CECOLOR: the drawing's current colour
    Number,      // a real read as a plain number
    UpperName,   // a name kept upper-cased
    OsMode,      // rounded, kept only within 16 bits
    AngDir,      // a safe integer
    DateStamp,   // a Julian date kept with its calendar view; today when unset
    Duration,    // days kept with their whole days and the time of day
    SignBlank,   // a real written sign-blank
    Handling,    // 1 when handles are written
    HandSeed,    // the seed of the handles of the write
    UnitX,       // a direction, the X axis when unset
    UnitY,       // a direction, the Y axis when unset
};

struct DxfHeaderVariable {
    using Member = void *(*)(PlanixHeader &, PlanixViewportSettings &);
    const char *name;   // without "$"
    DxfHeaderKind kind;
    int16_t code;       // the group of the value (of a point: 10, 20, 30)
    DxfHeaderWhen when;
    DxfHeaderRule rule;
    bool zAlways;       // a point's Z written in every version (else after version 10)
    Member at[3];       // the value; a point's X, Y and Z (Z null for a 2D point)
};

// Every variable in the order of writing.
const std::vector<DxfHeaderVariable> &DxfHeaderVariables();
// The variable named `name` (without "$"); nullptr for one the model does not hold.
const DxfHeaderVariable *DxfHeaderVariableNamed(const QString &name);
