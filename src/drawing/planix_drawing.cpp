#include "drawing/planix_drawing.h"

#include "drawing/dxf_lines.h"
#include "model/orologio.h"

#include <QDateTime>


namespace {

template <class C, class Get>
bool anyNamed(const C &c, const QString &name, Get get)
{
    for (const auto &r : c)
        if (get(*r) == name)
            return true;
    return false;
}

template <class C, class Get>
bool anyNamedUpper(const C &c, const QString &upperName, Get get)
{
    for (const auto &r : c)
        if (get(*r).toUpper() == upperName)
            return true;
    return false;
}

}   // namespace

double SerialFromDate(const QDateTime &t)
{
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    const QDateTime local(t.date(), t.time(), Qt::UTC);
    return double(epoch.msecsTo(local)) / 86400000.0;
}

QDateTime DateFromSerial(double serial)
{
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    const QDateTime u = epoch.addMSecs(qint64(std::llround(serial * 86400000.0)));
    return QDateTime(u.date(), u.time());
}

double SerialNow() { return SerialFromDate(OraAttuale()); }

void PlanixDatabase::ClearCollections()
{
    Classes.Clear();
    LineTypes.Clear();
    Styles.Clear();
    Layers.Clear();
    Blocks.Clear();
    ViewPorts.Clear();
    Views.Clear();
    UCSs.Clear();
    DimStyles.Clear();
    Entities.Clear();
    Objects.Clear();
    AppIDs.Clear();
    BlockRecords.Clear();
    TableHeaderTags.clear();
    ExtraTables.clear();
    ExtraSections.clear();
    Extras.clear();
}

PlanixDrawing::PlanixDrawing(QObject *parent) : QObject(parent), state_(std::make_shared<DrawingState>()) {}

PlanixDrawing::~PlanixDrawing() = default;

void PlanixDrawing::setFileStatus(int v)
{
    state_->FileStatus = v;
    ++state_->Changes;
    emit PropertyChanged(QStringLiteral("FileStatus"));
}

void PlanixDrawing::setCurrentColor(int v)
{
    if (v < 0 || v > 256)
        return;
    currentColor_ = int16_t(v);
    emit PropertyChanged(QStringLiteral("CurrentColor"));
    setFileStatus(2);
}

void PlanixDrawing::setCurrentTextStyle(const QString &name)
{
    currentTextStyle_ = name;
    if (name.isEmpty() || ReadInProgress())
        return;
    const QString upper = name.toUpper();
    if (anyNamedUpper(Styles, upper, [](const PlanixStyle &s) { return s.StyleName(); })) {
        emit PropertyChanged(QStringLiteral("CurrentTextStyle"));
        setFileStatus(2);
    } else {
        RaiseError(ErrTextStyleNotFound, QStringLiteral("Text style not found"));
    }
}

void PlanixDrawing::RaiseError(int16_t code, const QString &text)
{
    if (errorGuard_)
        return;
    errorGuard_ = true;
    int16_t c = code;
    QString t = text;
    emit Error(c, t);
    errorGuard_ = false;
}

void PlanixDrawing::raiseOk()
{
    int16_t c = 0;
    QString t = QStringLiteral("Ok");
    emit Error(c, t);
}

void PlanixDrawing::raiseReadStatus(int32_t total, int32_t processed)
{
    if (readStatusGuard_)
        return;
    readStatusGuard_ = true;
    emit ReadStatus(total, processed);
    readStatusGuard_ = false;
}

// --- header -------------------------------------------------------------------------------------

void PlanixDrawing::SetHeaderDefaults()
{
    ACADVersion = QStringLiteral("AC1014");
    LASTSAVEDBY = QStringLiteral("Planix ActiveX Control");
    MENU = QStringLiteral("acad");
    DIMSTYLE = QStringLiteral("*UNNAMED");
    HANDSEED = QStringLiteral("0");
    CurrentLineType = QStringLiteral("CONTINUOUS");
    DateCreated = SerialNow();
    DateLastEdited = SerialNow();
    TDCREATE = DateCreated + 2415019;
    TDUPDATE = DateLastEdited + 2415019;
    TotalEditTime = 0;
    TotalEditTimeDays = 0;
    TDINDWG = 0;
    TDUSRTIMER = 0;
    UserTimer = 1;
    UserTimerDays = 0;
    EXTMINx = EXTMINy = EXTMINz = EXTMAXx = EXTMAXy = EXTMAXz = 0;
    LIMMINx = LIMMINy = 0;
    LIMMAXx = LIMMAXy = 1;
    PEXTMINx = PEXTMINy = PEXTMINz = 1E20;
    PEXTMAXx = PEXTMAXy = PEXTMAXz = -1E20;
    PLIMMAXx = 12;
    PLIMMAXy = 9;
    UCSXDIRx = UCSYDIRy = PUCSXDIRx = PUCSYDIRy = 1;
    LUPREC = 2;
    LUNITS = 2;
    DRAGMODE = 2;
    FILLMODE = 1;
    REGENMODE = 1;
    MIRRTEXT = 1;
    ATTMODE = 1;
    ATTREQ = 1;
    BLIPMODE = 1;
    COORDS = 1;
    DIMTIH = 1;
    DIMTOH = 1;
    DIMASO = 1;
    DIMSHO = 1;
    DIMALTD = 2;
    SPLINETYPE = 6;
    SPLINESEGS = 8;
    SURFTAB1 = SURFTAB2 = SURFTYPE = SURFU = SURFV = 6;
    WORLDVIEW = 1;
    SHADEDGE = 3;
    SHADEDIF = 70;
    TILEMODE = 1;
    MAXACTVP = 16;
    PSLTSCALE = 1;
    LTSCALE = 1;
    TEXTSIZE = 1;
    TRACEWID = 0.05f;
    DIMSCALE = 1;
    DIMLFAC = 1;
    DIMASZ = 0.18f;
    DIMEXO = 0.0625f;
    DIMDLI = 0.38f;
    DIMEXE = 0.18f;
    DIMTXT = 0.18f;
    DIMCEN = 0.09f;
    DIMALTF = 25.4f;
    DIMTFAC = 1;
    DIMGAP = 0.09f;
    SKETCHINC = 0.1f;
    setCurrentColor(256);
}

void PlanixDrawing::SetLimits(float X1, float Y1, float X2, float Y2)
{
    LIMMINx = X1;
    LIMMINy = Y1;
    LIMMAXx = X2;
    LIMMAXy = Y2;
    if (EXTMINx <= EXTMAXx && EXTMINy <= EXTMAXy) {
        EXTMINx = X1;
        EXTMINy = Y1;
        EXTMAXx = X2;
        EXTMAXy = Y2;
    }
    setFileStatus(2);
}

// --- new drawing ----------------------------------------------------------------------------------

void PlanixDrawing::NewDrawing()
{
    ClearCollections();
    fileName_.clear();
    SetHeaderDefaults();
    InitDefaultTables();
    AddLayer(QStringLiteral("0"), 7);
    CurrentLayer = QStringLiteral("0");
    AddViewPort(QStringLiteral("*ACTIVE"), LIMMINx, LIMMINy, LIMMAXx, LIMMAXy);
    setFileStatus(0);
}

void PlanixDrawing::InitDefaultTables()
{
    DXFVersionNumber = 0;
    EnsureDefaultTables();
    AddContinuousLineType();
    AddStandardTextStyle();
    DXFVersionNumber = 14;
}

void PlanixDrawing::EnsureDefaultTables()
{
    if (DXFVersionNumber <= 10) {
        if (!AppIDExists(QStringLiteral("ACAD"))) {
            auto a = make<PlanixAppID>();
            a->setApplicationName(QStringLiteral("ACAD"));
            a->setFlag(0);
            AppIDs.Add(a);
        }
        TILEMODE = 1;
        PUCSXDIRx = 1;
        PUCSYDIRy = 1;
    }
    for (const QString &name : {QStringLiteral("BYBLOCK"), QStringLiteral("BYLAYER")}) {
        if (LineTypeExists(name))
            continue;
        const int before = LineTypes.Count();
        AddLineType(name, 0);
        if (LineTypes.Count() > before) {
            auto &lt = *LineTypes.Last();
            lt.setHandle({});
            lt.setDescriptiveText({});
            lt.setFlag(0);
            lt.setAlignmentCode(65);
            lt.setElementsNumber(0);
            lt.setPatternLength(0);
        }
    }
    for (const char *space : {"MODEL_SPACE", "PAPER_SPACE"}) {
        const QString star = QLatin1Char('*') + QLatin1String(space);
        if (BlockExists(star) || BlockExists(QLatin1Char('$') + QLatin1String(space)))
            continue;
        const int before = Blocks.Count();
        AddBlock(star);
        if (Blocks.Count() > before) {
            auto &b = *Blocks.Last();
            b.setHandle({});
            b.setXref({});
            b.setX0(0);
            b.setY0(0);
            b.setZ0(0);
            b.setFlag(0);
        }
    }
}

// --- classes and objects --------------------------------------------------------------------------

void PlanixDrawing::AddClass(const QString &RecordName)
{
    auto c = make<ClassDXF>();
    Class = c;
    const QString key = RecordName.toUpper().trimmed();
    if (anyNamedUpper(Classes, key, [](const ClassDXF &r) { return r.RecordName(); })) {
        RaiseError(ErrClassExists, QStringLiteral("Class record name already exists"));
        return;
    }
    c->setRecordName(key);
    if (!Classes.Add(c, key)) {
        RaiseError(ErrClassExists, QStringLiteral("Class record name already exists"));
        return;
    }
    setFileStatus(2);
}

void PlanixDrawing::AddObject()
{
    Obj = make<PlanixObject>();
    Objects.Add(Obj);
    setFileStatus(2);
}

// --- tables --------------------------------------------------------------------------------------

void PlanixDrawing::AddLayer(const QString &LayerName, int16_t LayerColor, const QString &LineType_)
{
    auto l = make<PlanixLayer>();
    Layer = l;
    // Every layer is held under its name, looked up without regard to case in one hashed step.
    if (Layers.ContainsKey(LayerName)) {
        RaiseError(ErrLayerExists, QStringLiteral("Layer already exists"));
        return;
    }
    l->setLayerName(LayerName);
    l->setColor(LayerColor);
    l->setFrozen(false);
    l->setLayerOn(true);
    if (LineType_.isEmpty()) {
        l->setLineType(CurrentLineType);
    } else {
        l->setLineType(LineType_);
        if (!LineTypes.ContainsKey(LineType_) && !LineTypeExists(LineType_.toUpper())) {
            const int before = LineTypes.Count();
            AddLineType(LineType_, 0);
            if (LineTypes.Count() > before) {
                auto &lt = *LineTypes.Last();
                lt.setHandle({});
                lt.setFlag(0);
                lt.setDescriptiveText({});
                lt.setAlignmentCode(65);
                lt.setElementsNumber(0);
                lt.setPatternLength(0);
            }
        }
    }
    Layers.Add(l, LayerName);
    setFileStatus(2);
}

void PlanixDrawing::AddLineType(const QString &LineTypeName, int16_t ElementsNumber)
{
    auto lt = make<PlanixLineType>();
    LineType = lt;
    const QString upper = LineTypeName.toUpper();
    if (anyNamedUpper(LineTypes, upper, [](const PlanixLineType &r) { return r.LineTypeName(); }) ||
        LineTypes.ContainsKey(LineTypeName)) {
        RaiseError(ErrLineTypeExists, QStringLiteral("Line type already exists"));
        return;
    }
    lt->setLineTypeName(upper);
    for (int i = 0; i < ElementsNumber; ++i)
        lt->LineTypeElements.Add(make<PlanixLineTypeEl>());
    lt->setElementsNumber(ElementsNumber);
    LineTypes.Add(lt, LineTypeName);
    setFileStatus(2);
}

void PlanixDrawing::AddStyle(const QString &StyleName, const QString &FontName)
{
    auto s = make<PlanixStyle>();
    Style = s;
    if (StyleName.isEmpty())
        return;
    const QString upper = StyleName.toUpper();
    if (anyNamedUpper(Styles, upper, [](const PlanixStyle &r) { return r.StyleName(); }) ||
        Styles.ContainsKey(StyleName)) {
        RaiseError(ErrTextStyleExists, QStringLiteral("Text style already exists"));
        return;
    }
    s->setStyleName(upper);
    s->setFontFileName(FontName);
    // A style is drawn at its natural width: a factor of 0 would squash its text to nothing.
    s->setWidthFactor(1);
    Styles.Add(s, StyleName);
    setFileStatus(2);
}

void PlanixDrawing::AddUCS(const QString &UCSName)
{
    auto u = make<PlanixUCS>();
    UCS = u;
    const QString key = UCSName.toUpper().trimmed();
    if (anyNamedUpper(UCSs, key, [](const PlanixUCS &r) { return r.UCSName(); }) || UCSs.ContainsKey(key)) {
        RaiseError(ErrUCSExists, QStringLiteral("User Coordinate System already exists"));
        return;
    }
    u->setUCSName(key);
    UCSs.Add(u, key);
    setFileStatus(2);
}

void PlanixDrawing::AddView(const QString &ViewName, float X1, float Y1, float X2, float Y2)
{
    auto v = make<PlanixView>();
    View = v;
    if (ViewName.isEmpty())
        return;
    const QString upper = ViewName.toUpper();
    if (anyNamedUpper(Views, upper, [](const PlanixView &r) { return r.ViewName(); }) || Views.ContainsKey(upper)) {
        RaiseError(ErrViewExists, QStringLiteral("View already exists"));
        return;
    }
    v->setViewName(upper);
    if (X1 == 0 && Y1 == 0 && X2 == 0 && Y2 == 0) {
        v->setXc((MinX + MaxX) / 2);
        v->setYc((MinY + MaxY) / 2);
        v->setViewWidth(MaxX - MinX);
        v->setViewHeight(MaxY - MinY);
    } else {
        v->setXc((X1 + X2) / 2);
        v->setYc((Y1 + Y2) / 2);
        v->setViewWidth(X2 - X1);
        v->setViewHeight(Y2 - Y1);
    }
    Views.Add(v, upper);
    setFileStatus(2);
}

void PlanixDrawing::AddDimStyle(const QString &DimStyleName)
{
    auto d = make<PlanixDimstyle>();
    DIMSTYLEc = d;
    const QString key = DimStyleName.toUpper().trimmed();
    // An empty name could never be told apart from the table's own header when written back.
    if (key.isEmpty())
        return;
    if (anyNamedUpper(DimStyles, key, [](const PlanixDimstyle &r) { return r.DimStyleName(); }) ||
        DimStyles.ContainsKey(key)) {
        RaiseError(ErrDimStyleExists, QStringLiteral("Dimension style already exists"));
        return;
    }
    d->setDimStyleName(key);
    DimStyles.Add(d, key);
    setFileStatus(2);
}

void PlanixDrawing::AddViewPort(const QString &ViewPortName, float X1, float Y1, float X2, float Y2)
{
    auto v = make<PlanixViewport>();
    ViewPort = v;
    if (ViewPortName.isEmpty())
        return;
    const QString upper = ViewPortName.toUpper();
    if (anyNamedUpper(ViewPorts, upper, [](const PlanixViewport &r) { return r.ViewPortName(); }) ||
        ViewPorts.ContainsKey(upper)) {
        RaiseError(ErrViewPortExists, QStringLiteral("Viewport already exists"));
        return;
    }
    v->setViewPortName(upper);
    v->setXl(X1);
    v->setYl(Y1);
    v->setXr(X2);
    v->setYr(Y2);
    v->setXc((X1 + X2) / 2);
    v->setYc((Y1 + Y2) / 2);
    v->setViewWidth(X2 - X1);
    v->setViewHeight(Y2 - Y1);
    v->setViewDirectionX(0);
    v->setViewDirectionY(0);
    v->setViewDirectionZ(1);
    v->setCircleZoomPercent(100);
    v->setViewPortAspectRatio(1);
    ViewPorts.Add(v, upper);
    setFileStatus(2);
}

void PlanixDrawing::AddContinuousLineType()
{
    auto lt = make<PlanixLineType>();
    // Without a duplicate test: a second CONTINUOUS cannot take the key and stays out.
    if (!LineTypes.Add(lt, QStringLiteral("CONTINUOUS")))
        return;
    lt->setLineTypeName(QStringLiteral("CONTINUOUS"));
    lt->setHandle({});
    lt->setFlag(0);
    lt->setDescriptiveText(QStringLiteral("Solid line"));
    lt->setAlignmentCode(65);
    lt->setElementsNumber(0);
    lt->setPatternLength(0);
}

void PlanixDrawing::AddStandardTextStyle()
{
    auto s = make<PlanixStyle>();
    if (!Styles.Add(s, QStringLiteral("STANDARD")))
        return;
    s->setStyleName(QStringLiteral("STANDARD"));
    s->setFontFileName(QStringLiteral("txt"));
    s->setFlag(0);
    s->setFixedTextHeight(0);
    s->setWidthFactor(1);
    s->setTextGenerationFlags(0);
    s->setLastHeightUsed(2.5f);
    s->setHandle({});
    s->setBigFontName({});
    setCurrentTextStyle(QStringLiteral("STANDARD"));
}

bool PlanixDrawing::LayerExists(const QString &n) const
{
    return anyNamed(Layers, n, [](const PlanixLayer &r) -> const QString & { return r.LayerName(); });
}
bool PlanixDrawing::ViewPortExists(const QString &n) const
{
    return anyNamed(ViewPorts, n, [](const PlanixViewport &r) -> const QString & { return r.ViewPortName(); });
}
bool PlanixDrawing::ViewExists(const QString &n) const
{
    return anyNamed(Views, n, [](const PlanixView &r) -> const QString & { return r.ViewName(); });
}
bool PlanixDrawing::LineTypeExists(const QString &n) const
{
    return anyNamed(LineTypes, n, [](const PlanixLineType &r) -> const QString & { return r.LineTypeName(); });
}
bool PlanixDrawing::StyleExists(const QString &n) const
{
    return anyNamed(Styles, n, [](const PlanixStyle &r) -> const QString & { return r.StyleName(); });
}
bool PlanixDrawing::UCSExists(const QString &n) const
{
    return anyNamed(UCSs, n, [](const PlanixUCS &r) -> const QString & { return r.UCSName(); });
}
bool PlanixDrawing::BlockExists(const QString &n) const
{
    return anyNamed(Blocks, n, [](const PlanixBlock &r) -> const QString & { return r.BlockName(); });
}
bool PlanixDrawing::AppIDExists(const QString &n) const
{
    return anyNamed(AppIDs, n, [](const PlanixAppID &r) -> const QString & { return r.ApplicationName(); });
}
bool PlanixDrawing::BlockRecordExists(const QString &n) const
{
    return anyNamed(BlockRecords, n, [](const PlanixBlockRecord &r) -> const QString & { return r.BlockName(); });
}

std::shared_ptr<PlanixLayer> PlanixDrawing::FindLayer(const QString &name) const
{
    // Layers are held under their names: one hashed look-up.
    auto l = Layers.Item(name);
    return l && l->LayerName() == name ? l : nullptr;
}

std::shared_ptr<PlanixBlock> PlanixDrawing::FindBlock(const QString &name) const
{
    for (const auto &b : Blocks)
        if (b->BlockName() == name)
            return b;
    return nullptr;
}

// --- handles ------------------------------------------------------------------------------------

uint64_t DxfHandleValue(const QString &handle)
{
    bool ok = false;
    const uint64_t v = handle.trimmed().toULongLong(&ok, 16);
    return ok ? v : 0;
}

uint64_t PlanixDrawing::HighestHandle() const
{
    uint64_t h = DxfHandleValue(HANDSEED);
    auto see = [&h](const QString &s) { h = std::max(h, DxfHandleValue(s)); };
    auto entity = [&](const PlanixEntity &e) {
        h = std::max(h, e.HandleNumber());
        see(e.SeqEndHandle());
        for (const auto &v : e.Vertexes)
            see(v->Handle());
    };
    for (const auto &r : LineTypes)
        see(r->Handle());
    for (const auto &r : Styles)
        see(r->Handle());
    for (const auto &r : Layers)
        see(r->Handle());
    for (const auto &r : ViewPorts)
        see(r->Handle());
    for (const auto &r : Views)
        see(r->Handle());
    for (const auto &r : UCSs)
        see(r->Handle());
    for (const auto &r : DimStyles)
        see(r->Handle());
    for (const auto &r : Objects)
        see(r->Handle());
    for (const auto &r : AppIDs)
        see(r->Handle());
    for (const auto &r : BlockRecords)
        see(r->Handle());
    for (const auto &b : Blocks) {
        see(b->Handle());
        see(b->EndBlockHandle());
        for (const auto &e : b->Entities)
            entity(*e);
    }
    for (const auto &e : Entities)
        entity(*e);
    for (const QString *t : {&LayerTableHandle, &LineTypeTableHandle, &UCSTableHandle, &ViewTableHandle,
                             &AppIDTableHandle, &BlockRecordTableHandle, &DimStyleTableHandle, &VPortTableHandle})
        see(*t);
    return h;
}

QString PlanixDrawing::NewHandle()
{
    lastHandle_ = std::max(lastHandle_, HighestHandle()) + 1;
    return QString::number(lastHandle_, 16).toUpper();
}
