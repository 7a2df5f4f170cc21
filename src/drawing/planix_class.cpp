#include "drawing/planix_class.h"

#include "drawing/planix_display.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

constexpr float NoIntersection = -1e24f;

bool isPolyline(const PlanixEntity &e)
{
    return e.EntityType() == QLatin1String("POLYLINE") || e.EntityType() == QLatin1String("LWPOLYLINE");
}

}   // namespace

// --- picture files --------------------------------------------------------------------------------

QString CartellaImmaginiDisegno()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/deruvod-disegno-XXXXXX"));
    if (!dir.isValid())
        return {};
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir.path();
}

bool HandleImmagineValido(const QString &handle)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{1,16}$"));
    return hex.match(handle).hasMatch();
}

QString NomeFileImmagineDisegno(const QString &handle)
{
    if (!HandleImmagineValido(handle))
        return {};
    return QStringLiteral("~temppicDXF_") + handle.toUpper() + QStringLiteral(".bmp");
}

QString FileImmagineDisegno(const QString &handle)
{
    if (!HandleImmagineValido(handle))
        return {};
    const QString dir = CartellaImmaginiDisegno();
    if (dir.isEmpty())
        return {};
    return dir + QLatin1Char('/') + NomeFileImmagineDisegno(handle);
}

// --- class ----------------------------------------------------------------------------------------

PlanixClass::PlanixClass() : pi_(4 * std::atan(1.0)) {}

PlanixClass &Geometria()
{
    static PlanixClass g;
    return g;
}

PlanixEntity &PlanixClass::entity(PlanixDisplay &c, int32_t n) const
{
    const auto e = c.Drawing().Entities.Item(n);
    if (!e)
        throw PlanixLookupError("entity number out of range");
    return *e;
}

// --- measures -------------------------------------------------------------------------------------

double PlanixClass::FindDistance(double X1, double Y1, double X2, double Y2)
{
    const double dx = X2 - X1, dy = Y2 - Y1;
    return std::sqrt(dx * dx + dy * dy);
}

float PlanixClass::GetLineAngle(float X1, float Y1, float X2, float Y2) const
{
    if (X1 == X2 && Y1 == Y2)
        return -1;
    if (X1 == X2)
        return Y2 > Y1 ? 90.f : 270.f;
    if (Y1 == Y2)
        return X2 > X1 ? 0.f : 180.f;
    const double a = std::atan(std::fabs(double(Y2) - Y1) / std::fabs(double(X2) - X1)) * 180 / pi_;
    double r;
    if (X2 > X1 && Y2 > Y1)
        r = a;
    else if (X2 < X1 && Y2 > Y1)
        r = 180 - a;
    else if (X2 < X1 && Y2 < Y1)
        r = 180 + a;
    else
        r = 360 - a;
    float f = float(r);
    if (f >= 360)
        f = 0;
    return f;
}

bool PlanixClass::IsPointInsideLine(float X1, float Y1, float X2, float Y2, float Xi, float Yi)
{
    return Xi >= std::min(X1, X2) && Xi <= std::max(X1, X2) && Yi >= std::min(Y1, Y2) && Yi <= std::max(Y1, Y2);
}

void PlanixClass::FindIntersection(float X1, float Y1, float X2, float Y2, float X3, float Y3, float X4, float Y4,
                                   float &Xi, float &Yi) const
{
    Xi = Yi = NoIntersection;
    const bool vertical1 = X1 == X2 && Y1 != Y2, vertical2 = X3 == X4 && Y3 != Y4;
    auto slope = [](float xa, float ya, float xb, float yb) -> double {
        if (ya == yb)
            return 0;
        return (double(yb) - ya) / (double(xb) - xa);
    };
    float x, y;
    if (vertical1 && vertical2)
        return;
    if (vertical1 || vertical2) {
        // A vertical segment is solved exactly: the crossing lies on its x.
        if (vertical1) {
            x = X1;
            y = float(slope(X3, Y3, X4, Y4) * (double(x) - X3) + Y3);
        } else {
            x = X3;
            y = float(slope(X1, Y1, X2, Y2) * (double(x) - X1) + Y1);
        }
    } else {
        const double m1 = slope(X1, Y1, X2, Y2), m2 = slope(X3, Y3, X4, Y4);
        if (m1 == m2)
            return;
        const float b1 = float(Y1 - m1 * X1);
        x = float(((Y3 - m2 * X3) - b1) / (m1 - m2));
        y = float(m1 * x + b1);
    }
    if (IsPointInsideLine(X1, Y1, X2, Y2, x, y) && IsPointInsideLine(X3, Y3, X4, Y4, x, y)) {
        Xi = x;
        Yi = y;
    }
}

bool PlanixClass::FindArcData(PlanixDisplay &PlanixControl, int32_t EntityNumber, float &Xstart, float &Ystart,
                              float &XEnd, float &YEnd) const
{
    const PlanixEntity &e = entity(PlanixControl, EntityNumber);
    if (e.EntityType() != QLatin1String("ARC"))
        return false;
    const double r = e.g40(), s = e.g50() * pi_ / 180, en = e.g51() * pi_ / 180;
    Xstart = float(e.X0() + r * std::cos(s));
    Ystart = float(e.Y0() + r * std::sin(s));
    XEnd = float(e.X0() + r * std::cos(en));
    YEnd = float(e.Y0() + r * std::sin(en));
    return true;
}

double PlanixClass::TriangleArea(double x1, double y1, double x2, double y2, double x3, double y3) const
{
    return std::fabs(x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2)) / 2;
}

bool PlanixClass::FindBuldgedPolylineData(PlanixDisplay &PlanixControl, int32_t EntityNumber, int32_t VertexNumber,
                                          float &Xc, float &Yc, float &StartAngle, float &EndAngle,
                                          float &BuldgeAngle, float &Radius) const
{
    Xc = Yc = StartAngle = EndAngle = BuldgeAngle = Radius = 0;
    const PlanixEntity &e = entity(PlanixControl, EntityNumber);
    if (!isPolyline(e))
        return false;
    const int n = e.Vertexes.Count();
    if (VertexNumber < 1)
        throw PlanixLookupError("vertex number out of range");
    if (n < 2)
        return false;
    int i = VertexNumber, j = VertexNumber + 1;
    if (VertexNumber >= n) {
        i = n;
        j = 1;
    }
    const auto vi = e.Vertexes.Item(i), vj = e.Vertexes.Item(j);
    const double b = vi->g42();
    if (b == 0)
        return false;
    const double X1 = vi->X0(), Y1 = vi->Y0(), X2 = vj->X0(), Y2 = vj->Y0();
    double t = 4 * std::atan(b);
    if (b == -1)
        t = 4 * std::atan(-0.9999999999);
    else if (b == 1)
        t = 4 * std::atan(0.9999999999);
    const double f = X2 - X1 == 0 ? pi_ / 2 : std::atan((Y2 - Y1) / (X2 - X1));
    double m1 = std::tan(f + pi_ / 2 - t / 2), m2 = std::tan(f + pi_ / 2 + t / 2);
    if (std::fabs(m1) < 1e-7)
        m1 = 0;
    if (std::fabs(m2) < 1e-7)
        m2 = 0;
    const double c = std::sqrt((X2 - X1) * (X2 - X1) + (Y2 - Y1) * (Y2 - Y1));
    const double R = std::fabs((c / 2) / std::sin(t / 2));
    double xc, yc;
    if (t == pi_) {
        xc = (X1 + X2) / 2;
        yc = (Y1 + Y2) / 2;
    } else if (m2 != 0) {
        yc = (Y1 + m1 * X2 - m1 * X1 - (m1 / m2) * Y2) / (1 - m1 / m2);
        xc = X2 + (yc - Y2) / m2;
    } else if (m1 != 0) {
        yc = Y2;
        xc = X1 + (Y2 - Y1) / m1;
    } else {
        yc = Y1;
        xc = std::min(X1, X2) + R;
    }
    double u;
    if (X1 - xc != 0) {
        u = std::atan((Y1 - yc) / (X1 - xc));
        if (X1 - xc < 0)
            u += pi_;
    } else {
        u = Y1 > yc ? pi_ / 2 : -pi_ / 2;
    }
    BuldgeAngle = float(t * 180 / pi_);
    StartAngle = float(u * 180 / pi_);
    EndAngle = float((u + t) * 180 / pi_);
    if (StartAngle > 360)
        StartAngle -= 360;
    if (EndAngle > 360)
        EndAngle -= 360;
    if (StartAngle < 0)
        StartAngle += 360;
    if (EndAngle < 0)
        EndAngle += 360;
    if (BuldgeAngle < 0)
        std::swap(StartAngle, EndAngle);
    Xc = float(xc);
    Yc = float(yc);
    Radius = float(R);
    return true;
}

double PlanixClass::FindArea(PlanixDisplay &PlanixControl, int32_t EntityNumber) const
{
    const PlanixEntity &e = entity(PlanixControl, EntityNumber);
    const QString &type = e.EntityType();
    if (isPolyline(e)) {
        double A = 0;
        const int n = e.Vertexes.Count();
        // Relative to the first vertex: a plan on national-grid coordinates measures as near its origin.
        const double ox = n > 0 ? e.Vertexes.Item(1)->X0() : 0, oy = n > 0 ? e.Vertexes.Item(1)->Y0() : 0;
        for (int i = 1; i <= n; ++i) {
            const auto vi = e.Vertexes.Item(i), vj = e.Vertexes.Item(i == n ? 1 : i + 1);
            A += (vi->X0() - ox) * (vj->Y0() - oy) - (vj->X0() - ox) * (vi->Y0() - oy);
            if (vi->g42() != 0) {
                float xc, yc, s, en, g, R;
                FindBuldgedPolylineData(PlanixControl, EntityNumber, i, xc, yc, s, en, g, R);
                const double h = g * pi_ / 360;
                A += 2 * double(R) * R * (h - std::sin(h) * std::cos(h));
            }
        }
        return std::fabs(A) / 2;
    }
    if (type == QLatin1String("SOLID") || type == QLatin1String("TRACE"))
        return TriangleArea(e.X0(), e.Y0(), e.X3(), e.Y3(), e.X2(), e.Y2()) +
               TriangleArea(e.X0(), e.Y0(), e.X1(), e.Y1(), e.X3(), e.Y3());
    if (type == QLatin1String("CIRCLE"))
        return pi_ * e.g40() * e.g40();
    if (type == QLatin1String("ARC")) {
        const float d = float(e.g51() > e.g50() ? e.g51() - e.g50() : 360 - (e.g50() - e.g51()));
        const double h = d * pi_ / 360;
        return e.g40() * e.g40() * (h - std::sin(h) * std::cos(h));
    }
    return 0;
}

double PlanixClass::FindPerimeter(PlanixDisplay &PlanixControl, int32_t EntityNumber) const
{
    const PlanixEntity &e = entity(PlanixControl, EntityNumber);
    const QString &type = e.EntityType();
    if (isPolyline(e)) {
        double p = 0;
        const int n = e.Vertexes.Count();
        for (int i = 1; i <= n; ++i) {
            const auto vi = e.Vertexes.Item(i), vj = e.Vertexes.Item(i == n ? 1 : i + 1);
            if (vi->g42() == 0) {
                p += FindDistance(vi->X0(), vi->Y0(), vj->X0(), vj->Y0());
            } else {
                float xc, yc, s, en, g, R;
                FindBuldgedPolylineData(PlanixControl, EntityNumber, i, xc, yc, s, en, g, R);
                p += std::fabs(2 * double(R) * pi_ * g / 360);
            }
        }
        return p;
    }
    if (type == QLatin1String("SOLID") || type == QLatin1String("TRACE")) {
        return FindDistance(e.X0(), e.Y0(), e.X1(), e.Y1()) + FindDistance(e.X1(), e.Y1(), e.X3(), e.Y3()) +
               FindDistance(e.X3(), e.Y3(), e.X2(), e.Y2()) + FindDistance(e.X2(), e.Y2(), e.X0(), e.Y0());
    }
    if (type == QLatin1String("CIRCLE"))
        return 2 * e.g40() * pi_;
    if (type == QLatin1String("ARC")) {
        const double d = e.g51() > e.g50() ? e.g51() - e.g50() : 360 - (e.g50() - e.g51());
        return d * (2 * pi_ * e.g40()) / 360;
    }
    return 0;
}

double PlanixClass::FindPolyLineLenght(PlanixDisplay &PlanixControl, int32_t EntityNumber) const
{
    const PlanixEntity &e = entity(PlanixControl, EntityNumber);
    if (!isPolyline(e))
        return 0;
    double L = 0;
    const int n = e.Vertexes.Count();
    for (int i = 1; i < n; ++i) {
        const auto vi = e.Vertexes.Item(i), vj = e.Vertexes.Item(i + 1);
        if (vi->g42() == 0) {
            L += FindDistance(vi->X0(), vi->Y0(), vj->X0(), vj->Y0());
        } else {
            // A bulged segment is measured along its arc, as the perimeter measures it.
            float xc, yc, s, en, g, R;
            FindBuldgedPolylineData(PlanixControl, EntityNumber, i, xc, yc, s, en, g, R);
            L += std::fabs(2 * double(R) * pi_ * g / 360);
        }
    }
    return L;
}

// --- whole drawing --------------------------------------------------------------------------------

void PlanixClass::MoveDrawing(PlanixDisplay &PlanixControl, float DisplacementX, float DisplacementY) const
{
    PlanixDrawing &d = PlanixControl.Drawing();
    const int n = d.Entities.Count();
    for (int i = 1; i <= n; ++i)
        d.ModifyEntity(i, float(PlanixControl.BaseX()), float(PlanixControl.BaseY()), 0, 1, 1, DisplacementX,
                       DisplacementY);
}

void PlanixClass::RotateDrawing(PlanixDisplay &PlanixControl, float RotationAngle) const
{
    PlanixDrawing &d = PlanixControl.Drawing();
    const int n = d.Entities.Count();
    for (int i = 1; i <= n; ++i)
        d.ModifyEntity(i, float(PlanixControl.BaseX()), float(PlanixControl.BaseY()), RotationAngle, 1, 1, 0, 0);
}

void PlanixClass::ScaleDrawing(PlanixDisplay &PlanixControl, float &ScaleX, float &ScaleY) const
{
    if (ScaleX == 0)
        ScaleX = 1;
    if (ScaleY == 0)
        ScaleY = 1;
    PlanixDrawing &d = PlanixControl.Drawing();
    const int n = d.Entities.Count();
    for (int i = 1; i <= n; ++i)
        d.ModifyEntity(i, float(PlanixControl.BaseX()), float(PlanixControl.BaseY()), 0, ScaleX, ScaleY, 0, 0);
    d.LIMMINx *= ScaleX;
    d.LIMMINy *= ScaleY;
    d.LIMMAXx *= ScaleX;
    d.LIMMAXy *= ScaleY;
    PlanixControl.setMinX(PlanixControl.MinX() * ScaleX);
    PlanixControl.setMinY(PlanixControl.MinY() * ScaleY);
    PlanixControl.setMaxX(PlanixControl.MaxX() * ScaleX);
    PlanixControl.setMaxY(PlanixControl.MaxY() * ScaleY);
}

void PlanixClass::CreateNewDrawing(PlanixDisplay &PlanixControl) const
{
    PlanixDrawing &d = PlanixControl.Drawing();
    d.NewDrawing();
    PlanixControl.ImmaginiDisegno.clear();
    d.setCurrentColor(7);
    d.FILLMODE = 1;
    PlanixControl.setBaseX(0);
    PlanixControl.setBaseY(0);
    d.SetLimits(0, 0, 420, 297);
    PlanixControl.ZoomLimits();
    PlanixControl.setWindow(0, 0, 420, 297);
    d.setFileStatus(0);
    d.DateCreated = SerialNow();
    d.DateLastEdited = SerialNow();
}

void PlanixClass::FillPolyLine(PlanixDisplay &PlanixControl, int32_t EntityNumber, uint32_t Color) const
{
    const PlanixEntity &e = entity(PlanixControl, EntityNumber);
    if (!isPolyline(e) || e.Vertexes.isEmpty())
        return;
    std::vector<QPoint> pts;
    pts.reserve(size_t(e.Vertexes.Count()));
    for (const auto &v : e.Vertexes)
        pts.emplace_back(PlanixControl.CoordXtoPixel(float(v->X0())), PlanixControl.CoordYtoPixel(float(v->Y0())));
    PlanixControl.FillPolygonPixels(pts, Color);
}

void PlanixClass::FillCircle(PlanixDisplay &PlanixControl, int32_t EntityNumber, uint32_t Color) const
{
    const PlanixEntity &e = entity(PlanixControl, EntityNumber);
    if (e.EntityType() != QLatin1String("CIRCLE"))
        return;
    const int left = PlanixControl.CoordXtoPixel(float(e.X0() - e.g40()));
    const int top = PlanixControl.CoordYtoPixel(float(e.Y0() - e.g40()));
    const int right = PlanixControl.CoordXtoPixel(float(e.X0() + e.g40()));
    const int bottom = PlanixControl.CoordYtoPixel(float(e.Y0() + e.g40()));
    PlanixControl.FillEllipsePixels(QRect(QPoint(left, top), QPoint(right, bottom)).normalized(), Color);
}

// --- constructors ---------------------------------------------------------------------------------

PlanixEntity &PlanixClass::begin(PlanixDisplay &c, const char *type) const
{
    PlanixDrawing &d = c.Drawing();
    d.AddEntity({}, 0);
    PlanixEntity &e = *d.Entities.Last();
    e.setEntityType(QLatin1String(type));
    return e;
}

void PlanixClass::finish(PlanixDisplay &c, PlanixEntity &e, int16_t Color, const QString &LineType,
                         const QString &LayerName) const
{
    const PlanixDrawing &d = c.Drawing();
    e.setColor(Color < 0 ? d.CurrentColor() : Color);
    e.setLineType(LineType.isEmpty() ? d.CurrentLineType : LineType);
    e.setLayerName(LayerName.isEmpty() ? d.CurrentLayer : LayerName);
}

void PlanixClass::Add3DFace(PlanixDisplay &PlanixControl, float X0, float Y0, float Z0, float X1, float Y1, float Z1,
                            float X2, float Y2, float Z2, float X3, float Y3, float Z3, int16_t Color,
                            const QString &LineType, const QString &LayerName) const
{
    PlanixEntity &e = begin(PlanixControl, "3DFACE");
    e.setX0(X0), e.setY0(Y0), e.setZ0(Z0), e.setX1(X1), e.setY1(Y1), e.setZ1(Z1);
    e.setX2(X2), e.setY2(Y2), e.setZ2(Z2), e.setX3(X3), e.setY3(Y3), e.setZ3(Z3);
    finish(PlanixControl, e, Color, LineType, LayerName);
}

void PlanixClass::AddArc(PlanixDisplay &PlanixControl, float Xc, float Yc, float Zc, float Radius, float StartAngle,
                         float EndAngle, int16_t Color, const QString &LineType, const QString &LayerName) const
{
    PlanixEntity &e = begin(PlanixControl, "ARC");
    e.setX0(Xc), e.setY0(Yc), e.setZ0(Zc);
    e.setg40(Radius);
    e.setg50(StartAngle);
    e.setg51(EndAngle);
    finish(PlanixControl, e, Color, LineType, LayerName);
}

void PlanixClass::AddEllipse(PlanixDisplay &PlanixControl, float Xc, float Yc, float Zc, float X0, float Y0, float Z0,
                             float X1, float Y1, float /*Z1*/, int16_t Color, const QString &LineType,
                             const QString &LayerName) const
{
    PlanixEntity &e = begin(PlanixControl, "ELLIPSE");
    e.setX0(Xc), e.setY0(Yc), e.setZ0(Zc);
    e.setX1(double(Xc) - X0), e.setY1(double(Yc) - Y0), e.setZ1(double(Zc) - Z0);
    const double a = std::hypot(double(Xc) - X0, double(Yc) - Y0);
    const double b = std::hypot(double(Xc) - X1, double(Yc) - Y1);
    if (a != 0)
        e.setg40(b / a);
    e.setg41(0);
    e.setg42(2 * pi_);
    finish(PlanixControl, e, Color, LineType, LayerName);
}

void PlanixClass::AddLine(PlanixDisplay &PlanixControl, float X0, float Y0, float Z0, float X1, float Y1, float Z1,
                          int16_t Color, const QString &LineType, const QString &LayerName) const
{
    PlanixEntity &e = begin(PlanixControl, "LINE");
    e.setX0(X0), e.setY0(Y0), e.setZ0(Z0), e.setX1(X1), e.setY1(Y1), e.setZ1(Z1);
    finish(PlanixControl, e, Color, LineType, LayerName);
}

void PlanixClass::AddRectangle(PlanixDisplay &PlanixControl, float X0, float Y0, float X1, float Y1, int16_t Color,
                               const QString &LineType, const QString &LayerName) const
{
    PlanixEntity &e = begin(PlanixControl, "POLYLINE");
    e.setX0(0), e.setY0(0), e.setZ0(0);
    finish(PlanixControl, e, Color, LineType, LayerName);
    e.setg70(1);
    PlanixDrawing &d = PlanixControl.Drawing();
    const int n = d.Entities.Count();
    const float xs[4] = {X0, X1, X1, X0}, ys[4] = {Y0, Y0, Y1, Y1};
    for (int k = 0; k < 4; ++k) {
        d.AddVertex(n);
        const auto &v = e.Vertexes.Last();
        v->setX0(xs[k]);
        v->setY0(ys[k]);
        v->setZ0(0);
    }
}

void PlanixClass::AddCircle(PlanixDisplay &PlanixControl, float Xc, float Yc, float Zc, float Radius, int16_t Color,
                            const QString &LineType, const QString &LayerName) const
{
    PlanixEntity &e = begin(PlanixControl, "CIRCLE");
    e.setX0(Xc), e.setY0(Yc), e.setZ0(Zc);
    e.setg40(Radius);
    finish(PlanixControl, e, Color, LineType, LayerName);
}

int32_t PlanixClass::AddLWPolyLine(PlanixDisplay &PlanixControl, bool Closed, int16_t Color, const QString &LineType,
                                   const QString &LayerName) const
{
    PlanixEntity &e = begin(PlanixControl, "LWPOLYLINE");
    e.setX0(0), e.setY0(0), e.setZ0(0);
    finish(PlanixControl, e, Color, LineType, LayerName);
    if (Closed)
        e.setg70(1);
    return PlanixControl.Drawing().Entities.Count();
}

void PlanixClass::AddPoint(PlanixDisplay &PlanixControl, float X0, float Y0, float Z0, int16_t Color,
                           const QString &LineType, const QString &LayerName) const
{
    PlanixEntity &e = begin(PlanixControl, "POINT");
    e.setX0(X0), e.setY0(Y0), e.setZ0(Z0);
    finish(PlanixControl, e, Color, LineType, LayerName);
}

void PlanixClass::InsertBlock(PlanixDisplay &PlanixControl, const QString &BlockName, float X0, float Y0, float Z0,
                              float ScaleX, float ScaleY, float RotationAngle, int16_t Color, const QString &LineType,
                              const QString &LayerName) const
{
    PlanixEntity &e = begin(PlanixControl, "INSERT");
    e.setX0(X0), e.setY0(Y0), e.setZ0(Z0);
    e.setg41(ScaleX);
    e.setg42(ScaleY);
    e.setg50(RotationAngle);
    e.setBlockName(BlockName);
    finish(PlanixControl, e, Color, LineType, LayerName);
}

int32_t PlanixClass::AddPolyLine(PlanixDisplay &PlanixControl, bool Closed, float Width, int16_t Color,
                                 const QString &LineType, const QString &LayerName, float Elev) const
{
    PlanixEntity &e = begin(PlanixControl, "POLYLINE");
    e.setX0(0), e.setY0(0), e.setZ0(Elev);
    e.setg40(Width);
    e.setg41(Width);
    finish(PlanixControl, e, Color, LineType, LayerName);
    if (Closed)
        e.setg70(1);
    return PlanixControl.Drawing().Entities.Count();
}

void PlanixClass::rayDirection(PlanixEntity &e, float X0, float Y0, float Z0, float X1, float Y1) const
{
    e.setX0(X0), e.setY0(Y0), e.setZ0(Z0);
    const double t = GetLineAngle(X0, Y0, X1, Y1) * pi_ / 180;
    e.setX1(std::cos(t));
    e.setY1(std::sin(t));
    e.setZ1(0);
}

void PlanixClass::AddRay(PlanixDisplay &PlanixControl, float X0, float Y0, float Z0, float X1, float Y1, float,
                         int16_t Color, const QString &LineType, const QString &LayerName) const
{
    PlanixEntity &e = begin(PlanixControl, "RAY");
    rayDirection(e, X0, Y0, Z0, X1, Y1);
    finish(PlanixControl, e, Color, LineType, LayerName);
}

void PlanixClass::AddXline(PlanixDisplay &PlanixControl, float X0, float Y0, float Z0, float X1, float Y1, float,
                           int16_t Color, const QString &LineType, const QString &LayerName) const
{
    PlanixEntity &e = begin(PlanixControl, "XLINE");
    rayDirection(e, X0, Y0, Z0, X1, Y1);
    finish(PlanixControl, e, Color, LineType, LayerName);
}

void PlanixClass::AddSolid(PlanixDisplay &PlanixControl, float X0, float Y0, float Z0, float X1, float Y1, float Z1,
                           float X2, float Y2, float Z2, float X3, float Y3, float Z3, int16_t Color,
                           const QString &LineType, const QString &LayerName) const
{
    PlanixEntity &e = begin(PlanixControl, "SOLID");
    e.setX0(X0), e.setY0(Y0), e.setZ0(Z0), e.setX1(X1), e.setY1(Y1), e.setZ1(Z1);
    e.setX2(X2), e.setY2(Y2), e.setZ2(Z2), e.setX3(X3), e.setY3(Y3), e.setZ3(Z3);
    finish(PlanixControl, e, Color, LineType, LayerName);
}

void PlanixClass::AddText(PlanixDisplay &PlanixControl, const QString &Text, float X0, float Y0, float Z0, float X1,
                          float Y1, float Z1, float TextHeight, float RotationAngle, int16_t Color,
                          const QString &TextStyle, const QString &LineType, const QString &LayerName) const
{
    PlanixEntity &e = begin(PlanixControl, "TEXT");
    e.setX0(X0), e.setY0(Y0), e.setZ0(Z0), e.setX1(X1), e.setY1(Y1), e.setZ1(Z1);
    e.setg40(TextHeight);
    e.setText(Text);
    e.setg50(RotationAngle);
    finish(PlanixControl, e, Color, LineType, LayerName);
    e.setTextStyle(TextStyle.isEmpty() ? PlanixControl.Drawing().CurrentTextStyle() : TextStyle);
}

void PlanixClass::AddTrace(PlanixDisplay &PlanixControl, float X0, float Y0, float Z0, float X1, float Y1, float Z1,
                           float TraceWidth, int16_t Color, const QString &LineType, const QString &LayerName) const
{
    PlanixEntity &e = begin(PlanixControl, "TRACE");
    const double theta = GetLineAngle(X0, Y0, X1, Y1);
    const double phi = (90 - theta) * pi_ / 180, h = TraceWidth / 2.0;
    const double c = std::cos(phi), s = std::sin(phi);
    e.setX0(X0 - h * c), e.setY0(Y0 + h * s), e.setZ0(Z0);
    e.setX1(X0 + h * c), e.setY1(Y0 - h * s), e.setZ1(Z0);
    e.setX3(X1 + h * c), e.setY3(Y1 - h * s), e.setZ3(Z1);
    e.setX2(X1 - h * c), e.setY2(Y1 + h * s), e.setZ2(Z1);
    finish(PlanixControl, e, Color, LineType, LayerName);
}

void PlanixClass::AddVertex(PlanixDisplay &PlanixControl, float X0, float Y0, float Z0, int32_t PolyLineNumber,
                            float Width) const
{
    PlanixEntity &e = entity(PlanixControl, PolyLineNumber);
    PlanixControl.Drawing().AddVertex(PolyLineNumber);
    const auto &v = e.Vertexes.Last();
    v->setX0(X0);
    v->setY0(Y0);
    v->setZ0(Z0);
    v->setg40(Width);
    v->setg41(Width);
}

void PlanixClass::AddLinearDimension(PlanixDisplay &PlanixControl, int32_t EntityNumber) const
{
    const PlanixEntity &e = entity(PlanixControl, EntityNumber);
    PlanixDrawing &d = PlanixControl.Drawing();
    const float offset = d.DIMTXT > 0 ? 2 * d.DIMTXT : 1;
    const QString layer = e.LayerName();
    std::vector<std::array<float, 4>> segments;
    if (e.EntityType() == QLatin1String("LINE")) {
        segments.push_back({float(e.X0()), float(e.Y0()), float(e.X1()), float(e.Y1())});
    } else if (isPolyline(e)) {
        const int n = e.Vertexes.Count();
        const int last = e.g70() & 1 ? n : n - 1;
        for (int i = 1; i <= last && n >= 2; ++i) {
            const auto a = e.Vertexes.Item(i), b = e.Vertexes.Item(i == n ? 1 : i + 1);
            if (a->g42() == 0)
                segments.push_back({float(a->X0()), float(a->Y0()), float(b->X0()), float(b->Y0())});
        }
    }
    for (const auto &s : segments)
        d.AddAlignedDimension(s[0], s[1], s[2], s[3], offset, 0, layer, 0);
}

// --- raster image, colour and grid ----------------------------------------------------------------

void PlanixClass::AddImage(PlanixDisplay &PlanixControl, double DotsPerInchX, double DotsPerInchY,
                           const QImage &ImageP, float X0, float Y0, float Z0, float X1, float Y1, float Z1,
                           const QString &LineType, const QString &LayerName) const
{
    if (ImageP.isNull())
        return;
    PlanixDrawing &d = PlanixControl.Drawing();
    // The picture's size in HIMETRIC, whole units, turned into pixels of the window given.
    const double dpmX = ImageP.dotsPerMeterX() > 0 ? ImageP.dotsPerMeterX() : 3780;
    const double dpmY = ImageP.dotsPerMeterY() > 0 ? ImageP.dotsPerMeterY() : 3780;
    const double wHim = std::trunc(ImageP.width() / dpmX * 100000), hHim = std::trunc(ImageP.height() / dpmY * 100000);
    const double pw = wHim / 2540 * DotsPerInchX, ph = hHim / 2540 * DotsPerInchY;
    if (pw <= 0 || ph <= 0)
        return;

    // The picture file comes first: a picture that cannot be written leaves the drawing as it was.
    const QString handle = d.NewHandle();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!ImageP.save(&buffer, "BMP"))
            throw std::runtime_error("the picture cannot be encoded as a bitmap");
    }
    const QString path = FileImmagineDisegno(handle);
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("the picture file cannot be written");
    PlanixControl.ImmaginiDisegno[handle] = bytes;

    PlanixEntity &e = begin(PlanixControl, "IMAGE");
    e.setg70(7);
    e.setX0(X0), e.setY0(Y0);
    e.setg281(50), e.setg282(50), e.setg283(0);
    e.setg91(2);
    e.setZ0(Z0), e.setZ1(Z1), e.setZ2(0), e.setZ3(0);
    e.setg71(1);
    e.setg340(handle);
    e.setX3(pw), e.setY3(ph);
    e.setX1((double(X1) - X0) / pw), e.setY1(0), e.setX2(0), e.setY2((double(Y1) - Y0) / ph);
    e.setLineType(LineType.isEmpty() ? d.CurrentLineType : LineType);
    d.AddObject();
    const auto &o = d.Objects.Last();
    o->setHandle(handle);
    o->setg1(NomeFileImmagineDisegno(handle));
    o->setObjectType(QStringLiteral("IMAGEDEF"));
    e.setLayerName(LayerName.isEmpty() ? d.CurrentLayer : LayerName);
}

void PlanixClass::SelectCurrentColor(PlanixDisplay &PlanixControl) const
{
    PlanixPalette().PaletteCaption = QStringLiteral("Select Current Color");
    PlanixDrawing &d = PlanixControl.Drawing();
    d.setCurrentColor(PlanixControl.ShowPalette(d.CurrentColor()));
}

void PlanixClass::SetGrid(PlanixDisplay &PlanixControl, float GridSpacing) const
{
    const auto vp = PlanixControl.Drawing().ViewPorts.Item(1);
    if (!vp)
        return;
    PlanixControl.ShowGrid = true;
    if (vp->ViewPortName() != QLatin1String("*ACTIVE"))
        return;
    vp->setGridOnOff(1);
    vp->setGridSpacingX(GridSpacing);
    vp->setGridSpacingY(GridSpacing);
}

// --- copy and explosion ---------------------------------------------------------------------------

void PlanixClass::CopyEntity(PlanixDisplay &PlanixControl, int32_t EntityNumberToCopy, int32_t EntityNumber) const
{
    PlanixEntity &T = entity(PlanixControl, EntityNumber);
    const PlanixEntity &S = entity(PlanixControl, EntityNumberToCopy);
    T.setX0(S.X0()), T.setX1(S.X1()), T.setX2(S.X2()), T.setX3(S.X3()), T.setX4(S.X4());
    T.setY0(S.Y0()), T.setY1(S.Y1()), T.setY2(S.Y2()), T.setY3(S.Y3()), T.setY4(S.Y4());
    T.setZ0(S.Z0()), T.setZ1(S.Z1()), T.setZ2(S.Z2()), T.setZ3(S.Z3()), T.setZ4(S.Z4());
    T.setg40(S.g40()), T.setg41(S.g41()), T.setg42(S.g42()), T.setg43(S.g43()), T.setg50(S.g50()), T.setg51(S.g51());
    T.setg70(S.g70()), T.setg68(S.g68()), T.setg69(S.g69()), T.setg71(S.g71()), T.setg72(S.g72());
    T.setg73(S.g73()), T.setg74(S.g74()), T.setg75(S.g75()), T.setg76(S.g76());
    T.setg44(S.g44()), T.setg45(S.g45());
    T.setg90(S.g90()), T.setg91(S.g91());
    T.setg280(S.g280()), T.setg281(S.g281()), T.setg282(S.g282()), T.setg283(S.g283());
    T.setEntityType(S.EntityType()), T.setText(S.Text()), T.setBlockName(S.BlockName());
    T.setTagString(S.TagString()), T.setPromptString(S.PromptString()), T.setg340(S.g340());
    T.setAdditionalText(S.AdditionalText());
    T.setLayerName(S.LayerName()), T.setColor(S.Color()), T.setThickness(S.Thickness()), T.setLineType(S.LineType());
    T.setElev(S.Elev()), T.setLineTypeScale(S.LineTypeScale()), T.setVisibility(S.Visibility()), T.setSpace(S.Space());
    T.setDimensionStyle(S.DimensionStyle()), T.setTextStyle(S.TextStyle());
    T.setExtrusionX(S.ExtrusionX()), T.setExtrusionY(S.ExtrusionY()), T.setExtrusionZ(S.ExtrusionZ());

    // Every vertex, however many (the source's count is read once: a copy onto itself gains them).
    const int32_t n = S.Vertexes.Count();
    PlanixDrawing &d = PlanixControl.Drawing();
    for (int32_t i = 1; i <= n; ++i) {
        d.AddVertex(EntityNumber);
        const auto w = S.Vertexes.Item(i), v = T.Vertexes.Item(i);
        v->setX0(w->X0()), v->setY0(w->Y0()), v->setZ0(w->Z0()), v->setLayerName(w->LayerName());
        v->setColor(w->Color()), v->setElev(w->Elev()), v->setg40(w->g40()), v->setg41(w->g41());
        v->setg42(w->g42()), v->setg50(w->g50()), v->setg70(w->g70()), v->setg71(w->g71()), v->setg72(w->g72());
        v->setg73(w->g73()), v->setg74(w->g74());
    }
}

void PlanixClass::ExplodeBlock(PlanixDisplay &PlanixControl, int32_t EntityNumber) const
{
    PlanixDrawing &d = PlanixControl.Drawing();
    const auto R = d.Entities.Item(EntityNumber);
    if (!R)
        throw PlanixLookupError("entity number out of range");
    const auto B = d.Blocks.Item(R->BlockName());
    if (!B || R->BlockName().isEmpty())
        throw PlanixLookupError("block not found");
    for (const auto &S : B->Entities)
        d.copyForExplosion(*S, *B, *R);
    d.Entities.Remove(EntityNumber);
}
