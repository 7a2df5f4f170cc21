// The geometry toolkit of the drawing control: entity constructors, measures, whole-drawing
// transforms, a new drawing, solid fills, raster images, the grid, the current colour, entity copy
// and block explosion. It keeps no drawing data: every method works on the view (and its drawing)
// that it is given. A lookup of an entity number, a vertex or a block that is not there throws
// PlanixLookupError before anything has been changed.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

class PlanixDisplay;
class PlanixEntity;
class QImage;

class PlanixLookupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The private folder of this run's picture files (created on first use, readable only by the user,
// removed when the program ends).
QString CartellaImmaginiDisegno();
// The file of the picture of an image definition: "~temppicDXF_" + handle + ".bmp" in that folder.
// Empty for a handle that is not 1 to 16 hexadecimal digits, which never names a file.
QString FileImmagineDisegno(const QString &handle);
// The name an image definition holds: the file's name alone (the painter looks it up in the private
// folder, so a drawing never carries a path of this machine).
QString NomeFileImmagineDisegno(const QString &handle);
bool HandleImmagineValido(const QString &handle);

class PlanixClass {
public:
    PlanixClass();

    // --- measures
    static double FindDistance(double X1, double Y1, double X2, double Y2);
    float GetLineAngle(float X1, float Y1, float X2, float Y2) const;
    // No crossing: Xi = Yi = -1E24.
    void FindIntersection(float X1, float Y1, float X2, float Y2, float X3, float Y3, float X4, float Y4, float &Xi,
                          float &Yi) const;
    static bool IsPointInsideLine(float X1, float Y1, float X2, float Y2, float Xi, float Yi);
    bool FindArcData(PlanixDisplay &PlanixControl, int32_t EntityNumber, float &Xstart, float &Ystart, float &XEnd,
                     float &YEnd) const;
    bool FindBuldgedPolylineData(PlanixDisplay &PlanixControl, int32_t EntityNumber, int32_t VertexNumber, float &Xc,
                                 float &Yc, float &StartAngle, float &EndAngle, float &BuldgeAngle,
                                 float &Radius) const;
    double FindArea(PlanixDisplay &PlanixControl, int32_t EntityNumber) const;
    double FindPerimeter(PlanixDisplay &PlanixControl, int32_t EntityNumber) const;
    // The length of the open vertex list, arcs of bulged segments along the arc.
    double FindPolyLineLenght(PlanixDisplay &PlanixControl, int32_t EntityNumber) const;

    // --- whole drawing
    void MoveDrawing(PlanixDisplay &PlanixControl, float DisplacementX, float DisplacementY) const;
    void RotateDrawing(PlanixDisplay &PlanixControl, float RotationAngle) const;
    void ScaleDrawing(PlanixDisplay &PlanixControl, float &ScaleX, float &ScaleY) const;
    void CreateNewDrawing(PlanixDisplay &PlanixControl) const;
    void FillPolyLine(PlanixDisplay &PlanixControl, int32_t EntityNumber, uint32_t Color) const;
    void FillCircle(PlanixDisplay &PlanixControl, int32_t EntityNumber, uint32_t Color) const;

    // --- constructors (Color -1: the current colour; empty line type and layer: the current ones)
    void Add3DFace(PlanixDisplay &PlanixControl, float X0, float Y0, float Z0, float X1, float Y1, float Z1, float X2,
                   float Y2, float Z2, float X3, float Y3, float Z3, int16_t Color = 0, const QString &LineType = {},
                   const QString &LayerName = {}) const;
    void AddArc(PlanixDisplay &PlanixControl, float Xc, float Yc, float Zc, float Radius, float StartAngle,
                float EndAngle, int16_t Color = 0, const QString &LineType = {}, const QString &LayerName = {}) const;
    void AddEllipse(PlanixDisplay &PlanixControl, float Xc, float Yc, float Zc, float X0, float Y0, float Z0, float X1,
                    float Y1, float Z1, int16_t Color = 0, const QString &LineType = {},
                    const QString &LayerName = {}) const;
    // A picture as an IMAGE entity with its IMAGEDEF object; the picture's bytes stay with the view
    // and in the private picture folder under the image's handle.
    void AddImage(PlanixDisplay &PlanixControl, double DotsPerInchX, double DotsPerInchY, const QImage &ImageP,
                  float X0, float Y0, float Z0, float X1, float Y1, float Z1, const QString &LineType = {},
                  const QString &LayerName = {}) const;
    void AddLine(PlanixDisplay &PlanixControl, float X0, float Y0, float Z0, float X1, float Y1, float Z1,
                 int16_t Color = 0, const QString &LineType = {}, const QString &LayerName = {}) const;
    void AddRectangle(PlanixDisplay &PlanixControl, float X0, float Y0, float X1, float Y1, int16_t Color = 0,
                      const QString &LineType = {}, const QString &LayerName = {}) const;
    void AddCircle(PlanixDisplay &PlanixControl, float Xc, float Yc, float Zc, float Radius, int16_t Color = 0,
                   const QString &LineType = {}, const QString &LayerName = {}) const;
    int32_t AddLWPolyLine(PlanixDisplay &PlanixControl, bool Closed = false, int16_t Color = 0,
                          const QString &LineType = {}, const QString &LayerName = {}) const;
    void AddPoint(PlanixDisplay &PlanixControl, float X0, float Y0, float Z0, int16_t Color = 0,
                  const QString &LineType = {}, const QString &LayerName = {}) const;
    void InsertBlock(PlanixDisplay &PlanixControl, const QString &BlockName, float X0, float Y0, float Z0,
                     float ScaleX = 1, float ScaleY = 1, float RotationAngle = 0, int16_t Color = 0,
                     const QString &LineType = {}, const QString &LayerName = {}) const;
    int32_t AddPolyLine(PlanixDisplay &PlanixControl, bool Closed = false, float Width = 0, int16_t Color = 0,
                        const QString &LineType = {}, const QString &LayerName = {}, float Elev = 0) const;
    void AddRay(PlanixDisplay &PlanixControl, float X0, float Y0, float Z0, float X1, float Y1, float Z1,
                int16_t Color = 0, const QString &LineType = {}, const QString &LayerName = {}) const;
    void AddSolid(PlanixDisplay &PlanixControl, float X0, float Y0, float Z0, float X1, float Y1, float Z1, float X2,
                  float Y2, float Z2, float X3, float Y3, float Z3, int16_t Color = 0, const QString &LineType = {},
                  const QString &LayerName = {}) const;
    void AddText(PlanixDisplay &PlanixControl, const QString &Text, float X0, float Y0, float Z0, float X1, float Y1,
                 float Z1, float TextHeight, float RotationAngle, int16_t Color = 0, const QString &TextStyle = {},
                 const QString &LineType = {}, const QString &LayerName = {}) const;
    void AddTrace(PlanixDisplay &PlanixControl, float X0, float Y0, float Z0, float X1, float Y1, float Z1,
                  float TraceWidth, int16_t Color = 0, const QString &LineType = {},
                  const QString &LayerName = {}) const;
    void AddVertex(PlanixDisplay &PlanixControl, float X0, float Y0, float Z0, int32_t PolyLineNumber,
                   float Width = 0) const;
    // Aligned dimensions of a LINE (its two ends) or of each straight segment of a polyline, the
    // dimension line at twice the drawing's text height to the left of each measured segment.
    void AddLinearDimension(PlanixDisplay &PlanixControl, int32_t EntityNumber) const;
    void AddXline(PlanixDisplay &PlanixControl, float X0, float Y0, float Z0, float X1, float Y1, float Z1,
                  int16_t Color = 0, const QString &LineType = {}, const QString &LayerName = {}) const;

    // --- colour and grid
    void SelectCurrentColor(PlanixDisplay &PlanixControl) const;
    // Grid on with the spacing given; nothing changes when the first viewport is missing.
    void SetGrid(PlanixDisplay &PlanixControl, float GridSpacing) const;

    // --- copy and explosion
    void CopyEntity(PlanixDisplay &PlanixControl, int32_t EntityNumberToCopy, int32_t EntityNumber) const;
    // Replaces the reference by the block's entities under the reference's whole transform (points,
    // sizes, angles, bulges, Z); block references inside the block stay references.
    void ExplodeBlock(PlanixDisplay &PlanixControl, int32_t EntityNumber) const;

private:
    double TriangleArea(double x1, double y1, double x2, double y2, double x3, double y3) const;
    PlanixEntity &entity(PlanixDisplay &c, int32_t n) const;
    PlanixEntity &begin(PlanixDisplay &c, const char *type) const;
    void finish(PlanixDisplay &c, PlanixEntity &e, int16_t Color, const QString &LineType,
                const QString &LayerName) const;
    void rayDirection(PlanixEntity &e, float X0, float Y0, float Z0, float X1, float Y1) const;

    double pi_;
};

// The one toolkit the program shares.
PlanixClass &Geometria();
