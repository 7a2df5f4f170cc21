// The in-memory drawing of the drawing control: thirteen collections with their current records,
// the header variables, the drawing state and the Error and ReadStatus events, with the methods
// that add records, read DXF files and edit entities. It needs no window: the control widget
// paints it through a PlanixSurface.
#pragma once

#include "drawing/header.h"
#include "drawing/record_pool.h"
#include "drawing/records.h"

#include <QObject>
#include <QString>

#include <cmath>
#include <map>
#include <memory>
#include <type_traits>

// What the reader asks of the surface that shows the drawing (the control's painter and view).
// A drawing without a surface paints nothing.
class PlanixSurface {
public:
    virtual ~PlanixSurface() = default;
    virtual void ClearSurface() = 0;
    // Fits the displayed window MinX..MaxY into the surface.
    virtual void SetupView() = 0;
    virtual int32_t GetRGBColor(int ACIColor) = 0;
    virtual int GetLineTypePenStyle(const QString &LineTypeName) = 0;
    virtual void PaintEntity(PlanixEntity &entity, int32_t rgb, int penStyle) = 0;
    virtual void Regen() = 0;
    virtual void DrawGrid() = 0;
    virtual void DrawAxes() = 0;
    virtual void DrawBasePoint() = 0;
    virtual void DrawLimits() = 0;
    // The bounding box of all entities; false when no entity gives a bound.
    virtual bool CalculateExtents(float &minX, float &maxX, float &minY, float &maxY) = 0;
    // The zoom history becomes one entry, the window in force.
    virtual void ResetZoomHistory() = 0;
};

// Everything that a read of a whole file replaces; kept apart so that a file that cannot be read
// leaves the drawing before it as it was.
struct PlanixDatabase : PlanixHeader {
    std::shared_ptr<ClassDXF> Class;
    PlanixCollection<ClassDXF> Classes;
    std::shared_ptr<PlanixLineType> LineType;
    PlanixCollection<PlanixLineType> LineTypes;
    std::shared_ptr<PlanixStyle> Style;
    PlanixCollection<PlanixStyle> Styles;
    std::shared_ptr<PlanixLayer> Layer;
    PlanixCollection<PlanixLayer> Layers;
    std::shared_ptr<PlanixBlock> Block;
    PlanixCollection<PlanixBlock> Blocks;
    std::shared_ptr<PlanixViewport> ViewPort;
    PlanixCollection<PlanixViewport> ViewPorts;
    std::shared_ptr<PlanixView> View;
    PlanixCollection<PlanixView> Views;
    std::shared_ptr<PlanixUCS> UCS;
    PlanixCollection<PlanixUCS> UCSs;
    std::shared_ptr<PlanixDimstyle> DIMSTYLEc;
    PlanixCollection<PlanixDimstyle> DimStyles;
    std::shared_ptr<PlanixEntity> Entity;
    PlanixCollection<PlanixEntity> Entities;
    std::shared_ptr<PlanixObject> Obj;
    PlanixCollection<PlanixObject> Objects;
    std::shared_ptr<PlanixAppID> AppID;
    PlanixCollection<PlanixAppID> AppIDs;
    std::shared_ptr<PlanixBlockRecord> BlockRecord;
    PlanixCollection<PlanixBlockRecord> BlockRecords;

    int16_t DXFVersionNumber = 0;

    // Handles of the tables themselves, written back by the writer.
    QString LayerTableHandle, LineTypeTableHandle, UCSTableHandle, ViewTableHandle, AppIDTableHandle,
        BlockRecordTableHandle, DimStyleTableHandle, VPortTableHandle;
    // Pairs of each table's own header (after its name), by table name, as read.
    std::map<QString, DxfTags> TableHeaderTags;
    // Tables the model does not know, and sections it does not know, each with its pairs.
    struct RawSection {
        QString name;
        DxfTags tags;
    };
    std::vector<RawSection> ExtraTables;
    std::vector<RawSection> ExtraSections;

    void ClearCollections();
};

class PlanixDrawing : public QObject, public PlanixDatabase {
    Q_OBJECT
public:
    explicit PlanixDrawing(QObject *parent = nullptr);
    ~PlanixDrawing() override;

    // Error codes of the control's Error event.
    enum : int16_t {
        ErrOk = 0, ErrSpecifyFileName = 1, ErrCannotOpen = 2, ErrEntityNotFound = 99,
        ErrViewExists = 201, ErrLayerNotFound = 300, ErrLayerExists = 301, ErrTextStyleNotFound = 400,
        ErrTextStyleExists = 401, ErrLineTypeExists = 501, ErrClassExists = 601, ErrBlockNotFound = 700,
        ErrBlockExists = 701, ErrBlockRecordExists = 751, ErrDimStyleExists = 801, ErrUCSExists = 901,
        ErrViewPortExists = 902, ErrMalformed = 998, ErrNotDXF = 999
    };

    // --- drawing state and control properties the drawing needs
    int FileStatus() const { return state_->FileStatus; }
    void setFileStatus(int v);
    bool ReadInProgress() const { return state_->ReadInProgress; }
    const std::shared_ptr<DrawingState> &state() const { return state_; }
    const QString &filename() const { return fileName_; }
    int16_t CurrentColor() const { return currentColor_; }
    void setCurrentColor(int v);
    const QString &CurrentTextStyle() const { return currentTextStyle_; }
    void setCurrentTextStyle(const QString &name);
    float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    double BaseX = 0, BaseY = 0;
    bool ShowAxes = false, ShowBasePoint = false, ShowLimits = false;
    double Pi = 4.0 * std::atan(1.0);
    // Of plotting and picking: the pen assignments file and the block entity last picked.
    QString PenAssignmentsFileName;
    int32_t BlockEntityNumber = 0;
    // What the last DXF write had to change to fit its version (characters a release 12 file has no
    // code for); empty when nothing.
    QString WriteNote;
    // What the last read of a whole file has to say besides its errors (a version later than the
    // reader knows); empty when nothing.
    QString ReadNote;
    // Set by the painter when it draws an IMAGE during a read: the read regenerates once more.
    bool RegenAfterRead = false;
    // Not owned; nullptr paints nothing.
    void setSurface(PlanixSurface *s) { surface_ = s; }
    PlanixSurface *surface() const { return surface_; }

    // --- records of this drawing (each marks this drawing changed)
    template <class T>
    std::shared_ptr<T> make() const
    {
        // Entities and vertices are most of a drawing's records: taken from the pool.
        if constexpr (std::is_same_v<T, PlanixEntity> || std::is_same_v<T, PlanixVertex>)
            return PlanixPooled<T>(state_);
        else
            return std::make_shared<T>(state_);
    }

    // --- header
    void SetHeaderDefaults();
    void SetLimits(float X1, float Y1, float X2, float Y2);

    // --- new drawing and standard tables
    void NewDrawing();
    void InitDefaultTables();
    void EnsureDefaultTables();

    // --- classes and objects
    void AddClass(const QString &RecordName);
    void AddObject();

    // --- tables
    void AddLayer(const QString &LayerName, int16_t LayerColor = 7, const QString &LineType = {});
    void AddLineType(const QString &LineTypeName, int16_t ElementsNumber = 0);
    void AddStyle(const QString &StyleName, const QString &FontName = {});
    void AddUCS(const QString &UCSName);
    void AddView(const QString &ViewName, float X1 = 0, float Y1 = 0, float X2 = 0, float Y2 = 0);
    void AddDimStyle(const QString &DimStyleName);
    void AddViewPort(const QString &ViewPortName, float X1 = 0, float Y1 = 0, float X2 = 0, float Y2 = 0);
    void AddContinuousLineType();
    void AddStandardTextStyle();
    bool LayerExists(const QString &name) const;
    bool ViewPortExists(const QString &name) const;
    bool ViewExists(const QString &name) const;
    bool LineTypeExists(const QString &name) const;
    bool StyleExists(const QString &name) const;
    bool UCSExists(const QString &name) const;
    bool BlockExists(const QString &name) const;
    bool AppIDExists(const QString &name) const;
    bool BlockRecordExists(const QString &name) const;
    std::shared_ptr<PlanixLayer> FindLayer(const QString &name) const;
    std::shared_ptr<PlanixBlock> FindBlock(const QString &name) const;

    // --- blocks and entities
    void AddBlock(const QString &BlockName);
    void AddBlockEntity(const QString &BlockName, const QString &LayerName = {}, int16_t Color = 0);
    void AddEntity(const QString &LayerName = {}, int16_t Color = 0);
    void AddVertex(int32_t EntityNumber, const QString &BlockName = {});
    void ModifyEntity(int32_t EntityNumber, float BasePointX = 0, float BasePointY = 0, float RotationAngle = 0,
                      float ScaleX = 1, float ScaleY = 1, float TranslationX = 0, float TranslationY = 0);
    void TransformEntity(PlanixEntity &e, float bx, float by, float angle, float sx, float sy, float tx, float ty);
    void ExplodeBlock(int32_t EntityNumber = 0, const QString &BlockName = {});
    // Appends the copy of block entity `e` placed by `insert` (the insert's whole transform; a
    // reference inside the block stays a reference) and returns it.
    std::shared_ptr<PlanixEntity> copyForExplosion(const PlanixEntity &e, const PlanixBlock &b,
                                                   const PlanixEntity &insert);
    void AddAlignedDimension(float X1, float Y1, float X2, float Y2, float DimensionLineLocation,
                             const float &DimensionValue = 0, const QString &LayerName = {}, int16_t Color = 0);
    double VectorAngle(double dx, double dy) const;
    float SegmentAngle(float X1, float Y1, float X2, float Y2) const;

    // --- reading
    void ReadDXF(const QString &DXFFileName = {});
    void ReadDXFBlocks(const QString &DXFFileName, const QString &BlockName = {});
    void LoadBlock(const QString &DXFFileName, const QString &BlockName = {});
    void ReadDXFEntities(const QString &DXFFileName, float RotationAngle = 0, float ScaleX = 1, float ScaleY = 1,
                         float TranslationX = 0, float TranslationY = 0);
    // The same read over DXF text held in memory (the plan a project file carries).
    void ReadDXFData(const QByteArray &data, const QString &name = {});

    // Handles: 64-bit numbers written in hexadecimal, read without regard to case. The highest
    // handle in use (records, tables and $HANDSEED); a new handle is one above everything handed
    // out so far.
    uint64_t HighestHandle() const;
    QString NewHandle();

    // Raises Error under the guard; nothing when a handler of this drawing's Error is running.
    void RaiseError(int16_t code, const QString &text);

signals:
    void Error(int16_t &ErrorCode, QString &ErrorString);
    void ReadStatus(int32_t &TotalBytes, int32_t &ProcessedBytes);
    void PropertyChanged(const QString &name);

private:
    friend class DxfReader;
    void raiseReadStatus(int32_t total, int32_t processed);
    void raiseOk();
    // False when the data is no drawing (the drawing before it then stays as it was).
    bool readWhole(const char *data, qint64 size, bool mapped = false);
    void setStyleOnDefaults(PlanixStyle &s);

    std::shared_ptr<DrawingState> state_;
    PlanixSurface *surface_ = nullptr;
    QString fileName_;
    int16_t currentColor_ = 0;
    QString currentTextStyle_;
    bool errorGuard_ = false;
    bool readStatusGuard_ = false;
    uint64_t lastHandle_ = 0;
};

// The value of a handle text (hexadecimal, any case); 0 when it is none.
uint64_t DxfHandleValue(const QString &handle);
