/*
 * Ties DXF group codes to record members: a specialisation of DxfFields for a record type returns
 * a table whose entries join a code, a conversion kind and a member. The record type must be known
 * before a code is looked up, because codes are reused: 40 is PatternLength in a line type,
 * DIMSCALE in a dimension style and ViewHeight in a view. The tables are function-local statics,
 * built on the first call and shared by later ones through a const reference. Groups that repeat
 * or change meaning within a record are left to the reader, as notes at some tables say.
 */
#include "drawing/record_fields.h"

// Relies on an alias R for the record type at the place of use, which is why the functions below
// declare one before their table. The member name is checked by the compiler, the code is not: a
// wrong number compiles and fills the wrong member.
#define F(Code, Kind, Name) DXF_FIELD(R, Code, Kind, Name)

// Initialisation of a local static happens once, even with several threads calling, and the vector
// lives until the program ends, so callers may keep the reference.
template <>
const std::vector<DxfField<ClassDXF>> &DxfFields<ClassDXF>()
{
    using R = ClassDXF;
    // Group 2 is the C++ class name here and the record's name is in group 1, unlike the table
    // records below, where group 2 holds the name.
    static const std::vector<DxfField<R>> t = {F(1, Text, RecordName), F(2, Text, CppClassName),
                                               F(3, Text, ApplicationName), F(90, Round32, ProxyFlags),
                                               F(91, Round16, InstanceCount), F(280, Round16, WasAProxyFlag),
                                               F(281, Round16, IsAnEntityFlag)};
    return t;
}

template <>
const std::vector<DxfField<PlanixLayer>> &DxfFields<PlanixLayer>()
{
    using R = PlanixLayer;
    // LayerName goes through TextUpper but LineType through Text, while LineTypeName in its own
    // table is TextUpper. Code that matches a layer to its line type cannot count on equal case.
    static const std::vector<DxfField<R>> t = {F(2, TextUpper, LayerName), F(70, Safe16, Flag),
                                               F(62, Round16, Color), F(6, Text, LineType), F(5, Text, Handle)};
    return t;
}

// Groups 73 (elements) and 49, 74, 75, 44, 45 (per element) are the reader's own.
template <>
const std::vector<DxfField<PlanixLineType>> &DxfFields<PlanixLineType>()
{
    using R = PlanixLineType;
    // Holds what occurs once per line type; the values of the single dashes and gaps belong to
    // PlanixLineTypeEl.
    static const std::vector<DxfField<R>> t = {F(2, TextUpper, LineTypeName), F(70, Safe16, Flag),
                                               F(72, Safe16, AlignmentCode), F(73, Safe16, ElementsNumber),
                                               F(40, Float, PatternLength), F(3, Text, DescriptiveText),
                                               F(5, Text, Handle)};
    return t;
}

template <>
const std::vector<DxfField<PlanixLineTypeEl>> &DxfFields<PlanixLineTypeEl>()
{
    using R = PlanixLineTypeEl;
    // Describes one element of a pattern. These codes come again for the next element, so the
    // reader needs a fresh record each time: applied twice to the same record, the second 49 would
    // overwrite the first.
    static const std::vector<DxfField<R>> t = {F(49, Float, DashDotSpaceLength), F(74, Safe16, Complex),
                                               F(75, Safe16, ShapeNumber), F(44, Float, XOffset),
                                               F(45, Float, YOffset)};
    return t;
}

template <>
const std::vector<DxfField<PlanixStyle>> &DxfFields<PlanixStyle>()
{
    using R = PlanixStyle;
    // Group 3 is the font file here but descriptive text in a line type and DIMPOST in a dimension
    // style, so entries cannot be copied between tables by their code.
    static const std::vector<DxfField<R>> t = {
        F(2, TextUpper, StyleName), F(70, Safe16, Flag),          F(71, Safe16, TextGenerationFlags),
        F(40, Float, FixedTextHeight), F(41, Float, WidthFactor), F(42, Float, LastHeightUsed),
        F(50, Float, Angle),          F(3, Text, FontFileName),   F(4, Text, BigFontName),
        F(5, Text, Handle)};
    return t;
}

template <>
const std::vector<DxfField<PlanixUCS>> &DxfFields<PlanixUCS>()
{
    using R = PlanixUCS;
    // Coordinates follow the DXF pattern: Y is the code of X plus 10 and Z plus 20, so the third
    // point is 12, 22, 32. The name is plain Text, without the TextUpper used for layers and
    // styles.
    static const std::vector<DxfField<R>> t = {
        F(2, Text, UCSName), F(70, Safe16, Flag), F(10, Float, X0), F(20, Float, Y0), F(30, Float, Z0),
        F(11, Float, X1),    F(21, Float, Y1),    F(31, Float, Z1), F(12, Float, X2), F(22, Float, Y2),
        F(32, Float, Z2),    F(5, Text, Handle)};
    return t;
}

template <>
const std::vector<DxfField<PlanixView>> &DxfFields<PlanixView>()
{
    using R = PlanixView;
    // The centre is a point in the plane of the view and has no group 30, whereas direction and
    // target have three coordinates. A viewport keeps its direction under 16, 26, 36 instead,
    // since 11 and 21 are a corner there.
    static const std::vector<DxfField<R>> t = {
        F(2, Text, ViewName),           F(70, Safe16, Flag),           F(10, Float, Xc),
        F(20, Float, Yc),               F(11, Float, ViewDirectionX),  F(21, Float, ViewDirectionY),
        F(31, Float, ViewDirectionZ),   F(12, Float, ViewTargetX),     F(22, Float, ViewTargetY),
        F(32, Float, ViewTargetZ),      F(40, Float, ViewHeight),      F(41, Float, ViewWidth),
        F(42, Float, LensLength),       F(43, Float, FrontClippingPlane), F(44, Float, BackClippingPlane),
        F(50, Float, ViewTwistAngle),   F(71, Safe16, ViewMode),       F(5, Text, Handle)};
    return t;
}

template <>
const std::vector<DxfField<PlanixAppID>> &DxfFields<PlanixAppID>()
{
    using R = PlanixAppID;
    // Group 2 is kept as Text, so application names retain the case they have in the file.
    static const std::vector<DxfField<R>> t = {F(2, Text, ApplicationName), F(70, Safe16, Flag),
                                               F(5, Text, Handle)};
    return t;
}

template <>
const std::vector<DxfField<PlanixBlockRecord>> &DxfFields<PlanixBlockRecord>()
{
    using R = PlanixBlockRecord;
    // Ties a block name to a handle and nothing more; base point, flag and layer of the block come
    // from the PlanixBlock table.
    static const std::vector<DxfField<R>> t = {F(2, Text, BlockName), F(5, Text, Handle)};
    return t;
}

// Groups 79 (DIMAZIN) and 340 (DIMTXSTY) are not read; group 5 of the table's own header lands in
// DIMBLK and is taken from there as the table's handle.
template <>
const std::vector<DxfField<PlanixDimstyle>> &DxfFields<PlanixDimstyle>()
{
    using R = PlanixDimstyle;
    // The handle is under 105 because 5 is taken by DIMBLK. The kind can change between
    // neighbouring codes (178 is Round32, 179 is Round16), so a new entry should take its kind
    // from the member and not from the line beside it.
    static const std::vector<DxfField<R>> t = {
        F(279, Round16, DIMTMOVE), F(372, Round16, DIMLWE),   F(371, Round16, DIMLWD),
        F(277, Round16, DIMLUNIT), F(341, Text, DIMLDRBLK),   F(278, Round16, DIMDSEP),
        F(289, Round16, DIMATFIT), F(148, Float, DIMALTRND),  F(179, Round16, DIMADEC),
        F(105, Text, Handle),      F(70, Safe16, Flag),       F(2, Text, DimStyleName),
        F(3, Text, DIMPOST),       F(4, Text, DIMAPOST),      F(5, Text, DIMBLK),
        F(6, Text, DIMBLK1),       F(7, Text, DIMBLK2),       F(40, Float, DIMSCALE),
        F(41, Float, DIMASZ),      F(42, Float, DIMEXO),      F(43, Float, DIMDLI),
        F(44, Float, DIMEXE),      F(45, Float, DIMRND),      F(46, Float, DIMDLE),
        F(47, Float, DIMTP),       F(48, Float, DIMTM),       F(140, Float, DIMTXT),
        F(141, Float, DIMCEN),     F(142, Float, DIMTSZ),     F(143, Float, DIMALTF),
        F(144, Float, DIMLFAC),    F(145, Float, DIMTVP),     F(146, Float, DIMTFAC),
        F(147, Float, DIMGAP),     F(71, Safe16, DIMTOL),     F(72, Safe16, DIMLIM),
        F(73, Safe16, DIMTIH),     F(74, Safe16, DIMTOH),     F(75, Safe16, DIMSE1),
        F(76, Safe16, DIMSE2),     F(77, Safe16, DIMTAD),     F(78, Safe16, DIMZIN),
        F(170, Round32, DIMALT),   F(171, Round32, DIMALTD),  F(172, Round32, DIMTOFL),
        F(173, Round32, DIMSAH),   F(174, Round32, DIMTIX),   F(175, Round32, DIMSOXD),
        F(176, Round32, DIMDLRD),  F(177, Round32, DIMCLRE),  F(178, Round32, DIMCLRT),
        F(270, Round32, DIMUNIT),  F(271, Round32, DIMDEC),   F(272, Round32, DIMTDEC),
        F(273, Round32, DIMALTU),  F(274, Round32, DIMALTTD), F(275, Round32, DIMAUNIT),
        F(280, Round16, DIMJUST),  F(281, Round16, DIMSD1),   F(282, Round16, DIMSD2),
        F(283, Round16, DIMTOLJ),  F(284, Round16, DIMTZIN),  F(285, Round16, DIMALTZ),
        F(286, Round16, DIMALTTZ), F(287, Round16, DIMFIT),   F(288, Round16, DIMUPT)};
    return t;
}

template <>
const std::vector<DxfField<PlanixViewport>> &DxfFields<PlanixViewport>()
{
    using R = PlanixViewport;
    // Group 41 is a ratio here, not the width that a view stores under the same code: a height of
    // 10 with a ratio of 1.5 shows a width of 15. Groups 10 to 12 with 20 to 22 are two corners
    // and the centre, in two coordinates.
    static const std::vector<DxfField<R>> t = {
        F(5, Text, Handle),              F(2, TextUpper, ViewPortName),   F(10, Float, Xl),
        F(20, Float, Yl),                F(11, Float, Xr),                F(21, Float, Yr),
        F(12, Float, Xc),                F(22, Float, Yc),                F(13, Float, SnapBasePointX),
        F(23, Float, SnapBasePointY),    F(14, Float, SnapSpacingX),      F(24, Float, SnapSpacingY),
        F(15, Float, GridSpacingX),      F(25, Float, GridSpacingY),      F(16, Float, ViewDirectionX),
        F(26, Float, ViewDirectionY),    F(36, Float, ViewDirectionZ),    F(17, Float, ViewTargetX),
        F(27, Float, ViewTargetY),       F(37, Float, ViewTargetZ),       F(40, Float, ViewHeight),
        F(41, Float, ViewPortAspectRatio), F(42, Float, LensLength),      F(43, Float, FrontClippingPlane),
        F(44, Float, BackClippingPlane), F(50, Float, SnapRotationAngle), F(51, Float, ViewTwistAngle),
        F(71, Safe16, ViewMode),         F(72, Safe16, CircleZoomPercent), F(73, Safe16, FastZoomSetting),
        F(74, Safe16, UCSICONSetting),   F(75, Safe16, SnapOnOff),        F(76, Safe16, GridOnOff),
        F(77, Safe16, SNAPSTYLE),        F(78, Safe16, SNAPISOPAIR),      F(70, Safe16, Flag)};
    return t;
}

template <>
const std::vector<DxfField<PlanixBlock>> &DxfFields<PlanixBlock>()
{
    using R = PlanixBlock;
    // The base point is Double because float keeps about seven digits: 1234567.89 would become
    // 1234567.875 and shift what is placed by it. BlockName is plain Text, while LoadBlock looks
    // for an upper-case name.
    static const std::vector<DxfField<R>> t = {F(1, Text, Xref),     F(2, Text, BlockName), F(8, Text, LayerName),
                                               F(70, Round16, Flag), F(10, Double, X0),     F(20, Double, Y0),
                                               F(30, Double, Z0),     F(5, Text, Handle)};
    return t;
}

template <>
const std::vector<DxfField<PlanixVertex>> &DxfFields<PlanixVertex>()
{
    using R = PlanixVertex;
    // Members named g plus a number keep the raw value of that group; what it means is decided
    // where it is used. Groups 40, 41, 42 and 50 are Float here but Double in an entity, so a
    // value carried over from an entity can lose digits.
    static const std::vector<DxfField<R>> t = {
        F(8, TextUpper, LayerName), F(62, Round32, Color), F(10, Double, X0),  F(20, Double, Y0),
        F(30, Double, Z0),          F(40, Float, g40),     F(41, Float, g41),  F(42, Float, g42),
        F(50, Float, g50),          F(70, Safe16, g70),    F(71, Safe16, g71), F(72, Safe16, g72),
        F(73, Safe16, g73),         F(74, Safe16, g74),    F(5, Text, Handle)};
    return t;
}

// Groups whose meaning depends on the entity type (1, 2, 3, 8, 310) and the LWPOLYLINE and SPLINE
// collections are the reader's own; these are stored alike for every type.
template <>
const std::vector<DxfField<PlanixEntity>> &DxfFields<PlanixEntity>()
{
    using R = PlanixEntity;
    // Points follow the code pattern: Xn is 10+n, Yn 20+n and Zn 30+n, so Y3 is 23. There is one
    // member per code, so a repeated group would leave the last value alone; that is why vertex
    // lists need handling of their own. Handles in 5 and 340 stay text and may differ in case:
    // "1f" and "1F" are the same handle, so compare them through DxfHandleValue.
    static const std::vector<DxfField<R>> t = {
        F(5, Text, Handle),       F(6, Text, LineType),      F(7, Text, TextStyle),
        F(10, Double, X0),        F(20, Double, Y0),         F(30, Double, Z0),
        F(11, Double, X1),        F(21, Double, Y1),         F(31, Double, Z1),
        F(12, Double, X2),        F(22, Double, Y2),         F(32, Double, Z2),
        F(13, Double, X3),        F(23, Double, Y3),         F(33, Double, Z3),
        F(14, Double, X4),        F(24, Double, Y4),         F(34, Double, Z4),
        F(38, Double, Elev),      F(39, Double, Thickness),  F(40, Double, g40),
        F(41, Double, g41),       F(42, Double, g42),        F(43, Double, g43),
        F(44, Double, g44),       F(45, Double, g45),        F(50, Double, g50),
        F(51, Double, g51),       F(48, Float, LineTypeScale), F(60, Safe16, Visibility),
        F(62, Round32, Color),    F(67, Safe16, Space),      F(68, Safe16, g68),
        F(69, Safe16, g69),       F(70, Safe16, g70),        F(71, Safe16, g71),
        F(72, Safe16, g72),       F(73, Safe16, g73),        F(74, Safe16, g74),
        F(75, Safe16, g75),       F(76, Safe16, g76),        F(90, Round32, g90),
        F(91, Round32, g91),      F(210, Float, ExtrusionX), F(220, Float, ExtrusionY),
        F(230, Float, ExtrusionZ), F(280, Round16, g280),    F(281, Round16, g281),
        F(282, Round16, g282),    F(283, Round16, g283),     F(340, Text, g340)};
    return t;
}
