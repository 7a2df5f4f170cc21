/*
 * Builds one table that ties each DXF header variable to the member that stores it, its group
 * code, the versions that carry it and its value rule. The rows with a fixed place come first, in
 * the order of writing; the members left over in the header's X-macro lists are then appended as
 * optional rows. Both public functions share that single table, which is built on first use and
 * never changed afterwards. The lookup by name keeps pointers into it, so those stay valid until
 * the program ends.
 */
#include "drawing/header_table.h"
#include "drawing/header.h"

#include <QHash>
#include <QSet>

namespace {

using K = DxfHeaderKind;
using W = DxfHeaderWhen;
using R = DxfHeaderRule;

// A capture-free accessor, turned into a plain function pointer by the unary plus. It returns an
// untyped address, so the row's kind is all that tells a caller what to cast to: I16 to int16_t,
// F32 and PointF to float, F64 and PointD to double, Text to QString. A kind that disagrees with
// the member's declaration would compile and then read or write the wrong width.
#define H_AT(m) +[](PlanixHeader &h, PlanixViewportSettings &) -> void * { return &h.m; }
// Reaches the viewport settings through the second argument instead of the header's own
// ViewportSettings, so the caller decides which instance is used.
#define H_VS(m) +[](PlanixHeader &, PlanixViewportSettings &s) -> void * { return &s.m; }

// The order of the calls below is the order of writing, so moving a line moves the variable in the
// file. The hand-written rows have to come before the leftover pass, which looks at them to see
// what is already covered.
std::vector<DxfHeaderVariable> build()
{
    std::vector<DxfHeaderVariable> t;
    // A single-valued row fills only at[0]; the other two accessors stay null.
    auto v = [&](const char *name, K kind, int code, DxfHeaderVariable::Member at, W when = W::Always,
                 R rule = R::Plain) { t.push_back({name, kind, int16_t(code), when, rule, false, {at, nullptr, nullptr}}); };
    // Points carry group 10 for X, and Y and Z follow as 20 and 30. A null z makes the point
    // two-dimensional.
    auto pt = [&](const char *name, K kind, DxfHeaderVariable::Member x, DxfHeaderVariable::Member y,
                  DxfHeaderVariable::Member z, W when = W::Always, R rule = R::Plain, bool zAlways = false) {
        t.push_back({name, kind, 10, when, rule, zAlways, {x, y, z}});
    };
    // The three shorthands fix the usual group of their kind: 70 for integers, 40 for reals, 1 for
    // text. A variable with another group or with a rule of its own has to go through v.
    auto i16 = [&](const char *name, DxfHeaderVariable::Member at, W when = W::Always) { v(name, K::I16, 70, at, when); };
    auto f32 = [&](const char *name, DxfHeaderVariable::Member at, W when = W::Always) { v(name, K::F32, 40, at, when); };
    auto text = [&](const char *name, DxfHeaderVariable::Member at, W when = W::Always) { v(name, K::Text, 1, at, when); };

    // The member is called ACADVersion, not ACADVER. Rows like this, whose two names differ, need
    // their member listed in `own` further down.
    v("ACADVER", K::Text, 1, H_AT(ACADVersion), W::Always, R::Version);
    pt("INSBASE", K::PointD, H_AT(INSBASEx), H_AT(INSBASEy), H_AT(INSBASEz));
    pt("EXTMIN", K::PointD, H_AT(EXTMINx), H_AT(EXTMINy), H_AT(EXTMINz));
    pt("EXTMAX", K::PointD, H_AT(EXTMAXx), H_AT(EXTMAXy), H_AT(EXTMAXz));
    // The drawing limits are float members, hence PointF; the paper-space limits PLIMMIN and
    // PLIMMAX are double members and use PointD.
    pt("LIMMIN", K::PointF, H_AT(LIMMINx), H_AT(LIMMINy), nullptr);
    pt("LIMMAX", K::PointF, H_AT(LIMMAXx), H_AT(LIMMAXy), nullptr);
    i16("ORTHOMODE", H_AT(ORTHOMODE));
    i16("REGENMODE", H_AT(REGENMODE));
    i16("FILLMODE", H_AT(FILLMODE));
    i16("QTEXTMODE", H_AT(QTEXTMODE));
    i16("MIRRTEXT", H_AT(MIRRTEXT), W::After10);
    i16("DRAGMODE", H_AT(DRAGMODE));
    f32("LTSCALE", H_AT(LTSCALE));
    v("OSMODE", K::I16, 70, H_AT(OSMODE), W::Always, R::OsMode);
    i16("ATTMODE", H_AT(ATTMODE));
    f32("TEXTSIZE", H_AT(TEXTSIZE));
    f32("TRACEWID", H_AT(TRACEWID));
    // This row and CECOLOR have no accessor, because their value is not a header member. Code that
    // walks the table must go by the rule before it calls at[0].
    v("TEXTSTYLE", K::Text, 7, nullptr, W::Always, R::TextStyle);
    v("CLAYER", K::Text, 8, H_AT(CurrentLayer), W::Always, R::Layer);
    v("CELTYPE", K::Text, 6, H_AT(CurrentLineType), W::Always, R::LineType);
    v("CECOLOR", K::I16, 62, nullptr, W::Always, R::Color);
    f32("DIMSCALE", H_AT(DIMSCALE));
    f32("DIMASZ", H_AT(DIMASZ));
    f32("DIMEXO", H_AT(DIMEXO));
    f32("DIMDLI", H_AT(DIMDLI));
    f32("DIMRND", H_AT(DIMRND));
    f32("DIMDLE", H_AT(DIMDLE));
    f32("DIMEXE", H_AT(DIMEXE));
    f32("DIMTP", H_AT(DIMTP));
    f32("DIMTM", H_AT(DIMTM));
    f32("DIMTXT", H_AT(DIMTXT));
    f32("DIMCEN", H_AT(DIMCEN));
    f32("DIMTSZ", H_AT(DIMTSZ));
    i16("DIMTOL", H_AT(DIMTOL));
    i16("DIMLIM", H_AT(DIMLIM));
    i16("DIMTIH", H_AT(DIMTIH));
    i16("DIMTOH", H_AT(DIMTOH));
    i16("DIMSE1", H_AT(DIMSE1));
    i16("DIMSE2", H_AT(DIMSE2));
    i16("DIMTAD", H_AT(DIMTAD));
    i16("DIMZIN", H_AT(DIMZIN));
    text("DIMBLK", H_AT(DIMBLK));
    i16("DIMASO", H_AT(DIMASO));
    i16("DIMSHO", H_AT(DIMSHO));
    text("DIMPOST", H_AT(DIMPOST));
    text("DIMAPOST", H_AT(DIMAPOST));
    i16("DIMALT", H_AT(DIMALT));
    i16("DIMALTD", H_AT(DIMALTD));
    f32("DIMALTF", H_AT(DIMALTF));
    f32("DIMLFAC", H_AT(DIMLFAC));
    i16("DIMTOFL", H_AT(DIMTOFL), W::After10);
    f32("DIMTVP", H_AT(DIMTVP), W::After10);
    i16("DIMTIX", H_AT(DIMTIX), W::After10);
    i16("DIMSOXD", H_AT(DIMSOXD), W::After10);
    i16("DIMSAH", H_AT(DIMSAH), W::After10);
    text("DIMBLK1", H_AT(DIMBLK1), W::After10);
    text("DIMBLK2", H_AT(DIMBLK2), W::After10);
    v("DIMSTYLE", K::Text, 2, H_AT(DIMSTYLE), W::After10);
    i16("DIMCLRD", H_AT(DIMCLRD), W::After10);
    i16("DIMCLRE", H_AT(DIMCLRE), W::After10);
    i16("DIMCLRT", H_AT(DIMCLRT), W::After10);
    f32("DIMTFAC", H_AT(DIMTFAC), W::After10);
    f32("DIMGAP", H_AT(DIMGAP), W::After10);
    i16("LUNITS", H_AT(LUNITS));
    i16("LUPREC", H_AT(LUPREC));
    f32("SKETCHINC", H_AT(SKETCHINC));
    f32("FILLETRAD", H_AT(FILLETRAD));
    i16("AUNITS", H_AT(AUNITS));
    i16("AUPREC", H_AT(AUPREC));
    text("MENU", H_AT(MENU));
    v("ELEVATION", K::F32, 40, H_AT(CurrentElevation), W::Always, R::Number);
    f32("PELEVATION", H_AT(PELEVATION), W::After10);
    v("THICKNESS", K::F32, 40, H_AT(CurrentThickness), W::Always, R::Number);
    i16("LIMCHECK", H_AT(LIMCHECK));
    i16("BLIPMODE", H_AT(BLIPMODE));
    f32("CHAMFERA", H_AT(CHAMFERA));
    f32("CHAMFERB", H_AT(CHAMFERB));
    i16("SKPOLY", H_AT(SKPOLY));
    v("TDCREATE", K::F64, 40, H_AT(TDCREATE), W::Always, R::DateStamp);
    v("TDUPDATE", K::F64, 40, H_AT(TDUPDATE), W::Always, R::DateStamp);
    v("TDINDWG", K::F64, 40, H_AT(TDINDWG), W::Always, R::Duration);
    v("TDUSRTIMER", K::F64, 40, H_AT(TDUSRTIMER), W::Always, R::Duration);
    // Stored as a double although it goes out under the integer group 70, so the kind follows the
    // member and not the group.
    v("USRTIMER", K::F64, 70, H_AT(USRTIMER), W::Always, R::SignBlank);
    // Angles use group 50, which the f32 shorthand would turn into 40.
    v("ANGBASE", K::F32, 50, H_AT(ANGBASE));
    v("ANGDIR", K::I16, 70, H_AT(ANGDIR), W::Always, R::AngDir);
    i16("PDMODE", H_AT(PDMODE));
    f32("PDSIZE", H_AT(PDSIZE));
    f32("PLINEWID", H_AT(PLINEWID));
    i16("COORDS", H_AT(COORDS));
    i16("SPLFRAME", H_AT(SPLFRAME));
    i16("SPLINETYPE", H_AT(SPLINETYPE), W::After10);
    i16("SPLINESEGS", H_AT(SPLINESEGS));
    i16("ATTDIA", H_AT(ATTDIA));
    i16("ATTREQ", H_AT(ATTREQ));
    v("HANDLING", K::I16, 70, H_AT(HANDLING), W::After10, R::Handling);
    v("HANDSEED", K::Text, 5, H_AT(HANDSEED), W::After10, R::HandSeed);
    i16("SURFTAB1", H_AT(SURFTAB1), W::After10);
    i16("SURFTAB2", H_AT(SURFTAB2), W::After10);
    i16("SURFTYPE", H_AT(SURFTYPE), W::After10);
    i16("SURFU", H_AT(SURFU), W::After10);
    i16("SURFV", H_AT(SURFV), W::After10);
    v("UCSNAME", K::Text, 2, H_AT(UCSName), W::After10, R::UpperName);
    pt("UCSORG", K::PointF, H_AT(UCSORGx), H_AT(UCSORGy), H_AT(UCSORGz), W::After10);
    // The rule supplies the X axis when the direction is unset; a zero vector, which is what the
    // members start with, would give no direction.
    pt("UCSXDIR", K::PointF, H_AT(UCSXDIRx), H_AT(UCSXDIRy), H_AT(UCSXDIRz), W::After10, R::UnitX);
    pt("UCSYDIR", K::PointF, H_AT(UCSYDIRx), H_AT(UCSYDIRy), H_AT(UCSYDIRz), W::After10, R::UnitY);
    v("PUCSNAME", K::Text, 2, H_AT(PUCSNAME), W::After10, R::UpperName);
    pt("PUCSORG", K::PointF, H_AT(PUCSORGx), H_AT(PUCSORGy), H_AT(PUCSORGz), W::After10);
    pt("PUCSXDIR", K::PointF, H_AT(PUCSXDIRx), H_AT(PUCSXDIRy), H_AT(PUCSXDIRz), W::After10, R::UnitX);
    pt("PUCSYDIR", K::PointF, H_AT(PUCSYDIRx), H_AT(PUCSYDIRy), H_AT(PUCSYDIRz), W::After10, R::UnitY);
    i16("USERI1", H_AT(USERI1));
    i16("USERI2", H_AT(USERI2));
    i16("USERI3", H_AT(USERI3));
    i16("USERI4", H_AT(USERI4));
    i16("USERI5", H_AT(USERI5));
    f32("USERR1", H_AT(USERR1));
    f32("USERR2", H_AT(USERR2));
    f32("USERR3", H_AT(USERR3));
    f32("USERR4", H_AT(USERR4));
    f32("USERR5", H_AT(USERR5));
    // The viewport settings of the oldest versions.
    i16("FASTZOOM", H_VS(FASTZOOM), W::OldViewport);
    i16("GRIDMODE", H_VS(GRIDMODE), W::OldViewport);
    pt("GRIDUNIT", K::PointF, H_VS(GRIDUNITx), H_VS(GRIDUNITy), nullptr, W::OldViewport);
    v("SNAPANG", K::F32, 50, H_VS(SNAPANG), W::OldViewport, R::Number);
    pt("SNAPBASE", K::PointF, H_VS(SNAPBASEx), H_VS(SNAPBASEy), nullptr, W::OldViewport);
    i16("SNAPMODE", H_VS(SNAPMODE), W::OldViewport);
    i16("SNAPSTYLE", H_VS(SNAPSTYLE), W::OldViewport);
    pt("SNAPUNIT", K::PointF, H_VS(SNAPUNITx), H_VS(SNAPUNITy), nullptr, W::OldViewport);
    pt("VIEWCTR", K::PointF, H_VS(VIEWCTRx), H_VS(VIEWCTRy), nullptr, W::OldViewport);
    // The last argument is needed here: a point's Z is otherwise written only after version 10,
    // while this row is written only up to version 10, so the Z would never appear.
    pt("VIEWDIR", K::PointF, H_VS(VIEWDIRx), H_VS(VIEWDIRy), H_VS(VIEWDIRz), W::OldViewport, R::Plain, true);
    v("VIEWSIZE", K::F32, 40, H_VS(VIEWSIZE), W::OldViewport, R::Number);
    i16("WORLDVIEW", H_AT(WORLDVIEW), W::After10);
    i16("SHADEDGE", H_AT(SHADEDGE), W::After10);
    i16("SHADEDIF", H_AT(SHADEDIF), W::After10);
    i16("TILEMODE", H_AT(TILEMODE), W::After10);
    i16("MAXACTVP", H_AT(MAXACTVP), W::After10);
    pt("PINSBASE", K::PointD, H_AT(PINSBASEx), H_AT(PINSBASEy), H_AT(PINSBASEz), W::After10);
    i16("PLIMCHECK", H_AT(PLIMCHECK), W::After10);
    pt("PEXTMIN", K::PointD, H_AT(PEXTMINx), H_AT(PEXTMINy), H_AT(PEXTMINz), W::After10);
    pt("PEXTMAX", K::PointD, H_AT(PEXTMAXx), H_AT(PEXTMAXy), H_AT(PEXTMAXz), W::After10);
    pt("PLIMMIN", K::PointD, H_AT(PLIMMINx), H_AT(PLIMMINy), nullptr, W::After10);
    pt("PLIMMAX", K::PointD, H_AT(PLIMMAXx), H_AT(PLIMMAXy), nullptr, W::After10);
    i16("UNITMODE", H_AT(UNITMODE), W::After10);
    i16("VISRETAIN", H_AT(VISRETAIN), W::After10);
    i16("PLINEGEN", H_AT(PLINEGEN), W::After10);
    i16("PSLTSCALE", H_AT(PSLTSCALE), W::After10);
    i16("TREEDEPTH", H_AT(TREEDEPTH), W::After10);
    v("DWGCODEPAGE", K::Text, 3, H_AT(DWGCODEPAGE), W::After10, R::CodePage);
    text("LASTSAVEDBY", H_AT(LASTSAVEDBY), W::After2000);

    // Read only: kept in the model, not written.
    i16("ACADMAINTVER", H_AT(ACADMAINTVER), W::Never);
    // Listing a member as Never also keeps it out of the leftover pass, which would otherwise add
    // it as a row that is written once it has a value.
    i16("CMLSCALE", H_AT(CMLSCALE), W::Never);
    i16("AXISMODE", H_VS(AXISMODE), W::Never);
    pt("AXISUNIT", K::PointF, H_VS(AXISUNITx), H_VS(AXISUNITy), nullptr, W::Never);
    i16("SNAPISOPAIR", H_VS(SNAPISOPAIR), W::Never);

    // Every other member, by its own name, written from version 13 when it carries a value. The
    // points' coordinates and the view's corners are not variables of their own.
    const QHash<QString, int> codes = {
        {QStringLiteral("CELWEIGHT"), 370}, {QStringLiteral("CEPSNTYPE"), 380}, {QStringLiteral("CSHADOW"), 280},
        {QStringLiteral("DIMASSOC"), 280},  {QStringLiteral("CMLSTYLE"), 2},    {QStringLiteral("DIMTXSTY"), 7}};
    // Members already tabled under a different variable name. The comparison is case-sensitive, so
    // UCSName does not match the listed UCSNAME; without this set it would get a second row under
    // a name that is no DXF variable.
    const QSet<QString> own = {QStringLiteral("ACADVersion"), QStringLiteral("CurrentLayer"),
                               QStringLiteral("CurrentLineType"), QStringLiteral("UCSName"),
                               QStringLiteral("CurrentElevation"), QStringLiteral("CurrentThickness")};
    // Holds the names of the hand-written rows only. Rows added by `rest` need not be entered,
    // since each member occurs once in the lists that declare it.
    QSet<QString> listed;
    for (const DxfHeaderVariable &x : t)
        listed.insert(QLatin1String(x.name));
    // Decides for one listed member whether it still needs a row. A variable newly added to a list
    // in header.h therefore gets one without any change here, unless its group differs from the
    // default of its kind.
    auto rest = [&](const char *name, K kind, int code, DxfHeaderVariable::Member at) {
        const QString s = QLatin1String(name);
        // The view corners need the prefix test because ViewPortMinX ends in a capital X, which
        // the suffix test below lets through.
        if (listed.contains(s) || own.contains(s) || s.startsWith(QLatin1String("ViewPort")))
            return;
        const QChar last = s.back();
        // A lower-case x, y or z at the end marks a coordinate: EXTMAXx is skipped because EXTMAX
        // covers it, while CHAMFERC passes and gets a row. A new real member that is not a
        // coordinate must not end in one of these letters.
        if ((kind == K::F32 || kind == K::F64) && (last == u'x' || last == u'y' || last == u'z'))
            return;
        // The code passed in is only the fallback. CELWEIGHT is found in `codes` and gets 370,
        // while DIMADEC is not and keeps 70.
        v(name, kind, codes.value(s, code), at, W::WhenSet);
    };
// The member's identifier serves twice, as the text of the variable name and as the member to
// address, so the two cannot drift apart.
#define H_REST_I16(n) rest(#n, K::I16, 70, H_AT(n));
#define H_REST_F32(n) rest(#n, K::F32, 40, H_AT(n));
#define H_REST_F64(n) rest(#n, K::F64, 40, H_AT(n));
#define H_REST_TEXT(n) rest(#n, K::Text, 1, H_AT(n));
    // The lists are walked in the order I16, F32, F64, Text, which fixes the order of the appended
    // rows. The F64 list adds none at present: its members are either coordinates or listed by
    // hand.
    PLANIX_HEADER_I16(H_REST_I16)
    PLANIX_HEADER_F32(H_REST_F32)
    PLANIX_HEADER_F64(H_REST_F64)
    PLANIX_HEADER_TEXT(H_REST_TEXT)
#undef H_REST_I16
#undef H_REST_F32
#undef H_REST_F64
#undef H_REST_TEXT
    return t;
}

}   // namespace

const std::vector<DxfHeaderVariable> &DxfHeaderVariables()
{
    // Initialised once, even when several threads arrive together. The vector is const, so
    // addresses of its elements can be handed out.
    static const std::vector<DxfHeaderVariable> t = build();
    return t;
}

// The match is exact and case-sensitive, and the name must come without its "$".
const DxfHeaderVariable *DxfHeaderVariableNamed(const QString &name)
{
    // Calling DxfHeaderVariables inside the initialiser makes sure the table exists before any
    // pointer into it is taken.
    static const QHash<QString, const DxfHeaderVariable *> byName = [] {
        QHash<QString, const DxfHeaderVariable *> m;
        // Names have to be unique in the table; of two equal ones the later row would replace the
        // earlier here, while a walk of the table would still meet both.
        for (const DxfHeaderVariable &x : DxfHeaderVariables())
            m.insert(QLatin1String(x.name), &x);
        return m;
    }();
    return byName.value(name, nullptr);
}
