// Header variables of a drawing, one member per value, named after the DXF variable without "$"
// (points split into members ending in x, y, z). Each list below declares its members once; the
// table of header variables (header_table.cpp) takes the members it does not name from the same lists.
#pragma once

#include "drawing/records.h"

#include <QString>

#include <cstdint>
#include <vector>

#define PLANIX_HEADER_I16(X)                                                                       \
    X(ACADMAINTVER) X(ANGDIR) X(ATTDIA) X(ATTMODE) X(ATTREQ) X(AUNITS) X(AUPREC) X(BLIPMODE)       \
    X(CMLJUST) X(CELWEIGHT) X(CSHADOW) X(CEPSNID) X(CEPSNTYPE) X(CMLSCALE) X(COORDS) X(DELOBJ)     \
    X(DIMALT) X(DIMALTD) X(DIMALTTD) X(DIMALTTZ) X(DIMALTU) X(DIMALTZ) X(DIMASO) X(DIMAUNIT)      \
    X(DIMCLRD) X(DIMCLRE) X(DIMCLRT) X(DIMDEC) X(DIMFIT) X(DIMJUST) X(DIMLIM) X(DIMSAH) X(DIMSD1) \
    X(DIMSD2) X(DIMSE1) X(DIMSE2) X(DIMSHO) X(DIMSOXD) X(DIMTAD) X(DIMTDEC) X(DIMTIH) X(DIMTIX)   \
    X(DIMTOFL) X(DIMTOH) X(DIMTOL) X(DIMTOLJ) X(DIMUNIT) X(DIMUPT) X(DIMZIN) X(DIMADEC)           \
    X(DIMASSOC) X(DIMATFIT) X(DIMAZIN) X(DIMDSEP) X(DIMFAC) X(DIMLUNIT) X(DIMLWD) X(DIMLWE)       \
    X(DIMTMOVE) X(DIMTZIN) X(DISPSILH) X(DRAGMODE) X(FILLMODE) X(HANDLING) X(LIMCHECK) X(LUNITS)  \
    X(LUPREC) X(MAXACTVP) X(MIRRTEXT) X(ORTHOMODE) X(OSMODE) X(PDMODE) X(PICKSTYLE) X(PLIMCHECK) \
    X(PLINEGEN) X(PROXYGRAPHICS) X(PSLTSCALE) X(QTEXTMODE) X(REGENMODE) X(SHADEDGE) X(SHADEDIF)   \
    X(SKPOLY) X(SPLFRAME) X(SPLINESEGS) X(SPLINETYPE) X(SURFTAB1) X(SURFTAB2) X(SURFTYPE)         \
    X(SURFU) X(SURFV) X(TILEMODE) X(TREEDEPTH) X(UNITMODE) X(USERI1) X(USERI2) X(USERI3)          \
    X(USERI4) X(USERI5) X(VISRETAIN) X(WORLDVIEW)

#define PLANIX_HEADER_F32(X)                                                                       \
    X(ANGBASE) X(CELTSCALE) X(CHAMFERA) X(CHAMFERB) X(CHAMFERC) X(CHAMFERD) X(DIMALTF) X(DIMASZ)  \
    X(DIMCEN) X(DIMDLE) X(DIMDLI) X(DIMEXE) X(DIMEXO) X(DIMGAP) X(DIMLFAC) X(DIMRND) X(DIMSCALE)  \
    X(DIMTFAC) X(DIMTM) X(DIMTP) X(DIMTSZ) X(DIMTVP) X(DIMTXT) X(DIMALTRND) X(CurrentElevation)   \
    X(FILLETRAD) X(LIMMAXx) X(LIMMAXy) X(LIMMINx) X(LIMMINy) X(LTSCALE) X(PDSIZE) X(PELEVATION)   \
    X(PLINEWID) X(PUCSORGx) X(PUCSORGy) X(PUCSORGz) X(PUCSXDIRx) X(PUCSXDIRy) X(PUCSXDIRz)        \
    X(PUCSYDIRx) X(PUCSYDIRy) X(PUCSYDIRz) X(SKETCHINC) X(TEXTSIZE) X(CurrentThickness)           \
    X(TRACEWID) X(UCSORGx) X(UCSORGy) X(UCSORGz) X(UCSXDIRx) X(UCSXDIRy) X(UCSXDIRz) X(UCSYDIRx)  \
    X(UCSYDIRy) X(UCSYDIRz) X(USERR1) X(USERR2) X(USERR3) X(USERR4) X(USERR5) X(ViewPortMinX)     \
    X(ViewPortMinY) X(ViewPortMaxX) X(ViewPortMaxY)

#define PLANIX_HEADER_F64(X)                                                                       \
    X(EXTMAXx) X(EXTMAXy) X(EXTMAXz) X(EXTMINx) X(EXTMINy) X(EXTMINz) X(INSBASEx) X(INSBASEy)     \
    X(INSBASEz) X(PEXTMAXx) X(PEXTMAXy) X(PEXTMAXz) X(PEXTMINx) X(PEXTMINy) X(PEXTMINz)           \
    X(PINSBASEx) X(PINSBASEy) X(PINSBASEz) X(PLIMMAXx) X(PLIMMAXy) X(PLIMMINx) X(PLIMMINy)        \
    X(TDCREATE) X(TDINDWG) X(TDUPDATE) X(TDUSRTIMER) X(USRTIMER)

#define PLANIX_HEADER_TEXT(X)                                                                      \
    X(ACADVersion) X(CurrentLayer) X(CurrentLineType) X(CMLSTYLE) X(DIMAPOST) X(DIMBLK) X(DIMBLK1) \
    X(DIMBLK2) X(DIMPOST) X(DIMSTYLE) X(DIMTXSTY) X(DIMLDRBLK) X(DWGCODEPAGE) X(LASTSAVEDBY)      \
    X(HANDSEED) X(MENU) X(PUCSNAME) X(UCSName)

// A header variable the model does not hold, kept with its pairs for writing back.
struct DxfHeaderExtra {
    QString name;   // without "$"
    DxfTags tags;
};

// The fourteen viewport settings of the header, kept only to be written back.
struct PlanixViewportSettings {
    int16_t AXISMODE = 0, FASTZOOM = 0, GRIDMODE = 0, SNAPISOPAIR = 0, SNAPMODE = 0, SNAPSTYLE = 0;
    float AXISUNITx = 0, AXISUNITy = 0, GRIDUNITx = 0, GRIDUNITy = 0, SNAPANG = 0;
    float SNAPBASEx = 0, SNAPBASEy = 0, SNAPUNITx = 0, SNAPUNITy = 0, VIEWCTRx = 0, VIEWCTRy = 0;
    float VIEWDIRx = 0, VIEWDIRy = 0, VIEWDIRz = 0, VIEWSIZE = 0;
};

struct PlanixHeader {
#define PLANIX_DECLARE_I16(n) int16_t n = 0;
#define PLANIX_DECLARE_F32(n) float n = 0;
#define PLANIX_DECLARE_F64(n) double n = 0;
#define PLANIX_DECLARE_TEXT(n) QString n;
    PLANIX_HEADER_I16(PLANIX_DECLARE_I16)
    PLANIX_HEADER_F32(PLANIX_DECLARE_F32)
    PLANIX_HEADER_F64(PLANIX_DECLARE_F64)
    PLANIX_HEADER_TEXT(PLANIX_DECLARE_TEXT)
#undef PLANIX_DECLARE_I16
#undef PLANIX_DECLARE_F32
#undef PLANIX_DECLARE_F64
#undef PLANIX_DECLARE_TEXT

    // Calendar views of the Julian dates, as day serials counted from 30 December 1899 (the time of
    // day is the fraction); DateFromSerial turns one into a date and time.
    double DateCreated = 0;
    double DateLastEdited = 0;
    double TotalEditTime = 0;   // fraction of a day
    int32_t TotalEditTimeDays = 0;
    double UserTimer = 0;
    int32_t UserTimerDays = 0;

    PlanixViewportSettings ViewportSettings;
    // Variables of the file that the model does not hold, in file order.
    std::vector<DxfHeaderExtra> Extras;
};

// Day serial (days since 30 December 1899, fraction the time of day) of a local date and time.
double SerialFromDate(const class QDateTime &t);
class QDateTime DateFromSerial(double serial);
// The day serial of now.
double SerialNow();
