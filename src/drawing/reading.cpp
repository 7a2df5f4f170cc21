// The public read methods: a whole file replaces the drawing; blocks or entities of another file are
// added to it. The reading state is reset on every way out.
#include "drawing/dxf_reader.h"
#include "drawing/planix_drawing.h"

#include <QFile>

#include <cstring>
#include <limits>

namespace {

// The bytes of a file for one forward pass: mapped when the system can, read otherwise.
class FileBytes {
public:
    // Ownership stays here: the pointer from data() lives as long as this object, so it must be
    // declared before a reader that uses it and outlive that reader.
    explicit FileBytes(const QString &name) : file_(name)
    {
        // When the open fails, ok_ stays false and the callers raise ErrCannotOpen.
        if (!file_.open(QIODevice::ReadOnly))
            return;
        ok_ = true;
        size_ = file_.size();
        // Zero bytes cannot be mapped. An empty file still counts as opened, with size 0 and
        // data() giving "".
        if (size_ == 0)
            return;
        data_ = reinterpret_cast<const char *>(file_.map(0, size_));
        if (!data_) {
            copy_ = file_.readAll();
            data_ = copy_.constData();
            // The size is taken again from what readAll delivered, so that a short read does not
            // leave size_ pointing past the end of copy_.
            size_ = copy_.size();
        }
    }
    bool ok() const { return ok_; }
    bool mapped() const { return copy_.isEmpty() && data_; }
    // Gives a valid pointer even for an empty file, so callers need no null test.
    const char *data() const { return data_ ? data_ : ""; }
    qint64 size() const { return size_; }

private:
    QFile file_;
    QByteArray copy_;
    const char *data_ = nullptr;
    qint64 size_ = 0;
    bool ok_ = false;
};

// The mark has 18 characters; sizeof counts the closing zero too, hence the minus one. The size is
// tested first, so a 5-byte file is not compared past its end.
bool isBinaryDxf(const char *data, qint64 size)
{
    static const char mark[] = "AutoCAD Binary DXF";
    return size >= qint64(sizeof mark - 1) && std::memcmp(data, mark, sizeof mark - 1) == 0;
}

// ReadStatus carries 32-bit byte counts, so larger sizes are capped: a file of 3,000,000,000 bytes
// is reported as 2,147,483,647.
int32_t total32(qint64 size) { return int32_t(std::min<qint64>(size, std::numeric_limits<int32_t>::max())); }

// Clears the reading flag whatever way the read ends.
struct ReadingScope {
    DrawingState &s;
    // The destructor sets false whatever the flag was before, so scopes must not be nested: the
    // inner one would end the outer one's reading state. LoadBlock therefore opens its own scope
    // after ReadDXFBlocks has returned.
    explicit ReadingScope(DrawingState &st) : s(st) { s.ReadInProgress = true; }
    ~ReadingScope() { s.ReadInProgress = false; }
};

}   // namespace

void PlanixDrawing::ReadDXF(const QString &DXFFileName)
{
    RegenAfterRead = false;
    // An empty argument reads the current file again. The name is copied because fileName_ is
    // assigned below.
    const QString name = DXFFileName.isEmpty() ? fileName_ : DXFFileName;
    if (name.isEmpty()) {
        RaiseError(ErrSpecifyFileName, QStringLiteral("Specify file name"));
        return;
    }
    FileBytes bytes(name);
    if (!bytes.ok()) {
        RaiseError(ErrCannotOpen, QStringLiteral("Impossibile aprire il file %1").arg(name));
        return;
    }
    const QString previous = fileName_;
    // Set before the read so that handlers and the painter find the new name while it runs; a
    // refused file gets the former name put back.
    fileName_ = name;
    if (!readWhole(bytes.data(), bytes.size(), bytes.mapped()))
        fileName_ = previous;
}

void PlanixDrawing::ReadDXFData(const QByteArray &data, const QString &name)
{
    RegenAfterRead = false;
    const QString previous = fileName_;
    // With the default empty name the drawing has no file behind it afterwards: a later ReadDXF
    // without a name ends in ErrSpecifyFileName.
    fileName_ = name;
    if (!readWhole(data.constData(), data.size()))
        fileName_ = previous;
}

bool PlanixDrawing::readWhole(const char *data, qint64 size, bool mapped)
{
    const int32_t total = total32(size);
    // Tested before anything is moved or cleared, so this way out has nothing to restore.
    if (isBinaryDxf(data, size)) {
        RaiseError(ErrNotDXF, QStringLiteral("Not a valid DXF file (binary DXF is not read)"));
        return false;
    }

    ReadNote.clear();
    // What a refused file must leave as it was.
    PlanixDatabase before = std::move(static_cast<PlanixDatabase &>(*this));
    // These values live outside PlanixDatabase and do not travel with the move above, so they are
    // kept one by one for the way back.
    const int statusBefore = state_->FileStatus;
    const float minX = MinX, minY = MinY, maxX = MaxX, maxY = MaxY;
    const double baseX = BaseX, baseY = BaseY;
    const int16_t colourBefore = currentColor_;
    const QString styleBefore = currentTextStyle_;

    // The move leaves the collections in no particular state; they must be emptied before the
    // reader adds to them.
    ClearCollections();
    // Header members the file does not set keep the previous drawing's values.
    static_cast<PlanixHeader &>(*this) = before;
    // The header copy brought the former drawing's extras along; without this they would mix with
    // those of the new file.
    Extras.clear();
    DXFVersionNumber = before.DXFVersionNumber;
    LayerTableHandle = before.LayerTableHandle;
    LineTypeTableHandle = before.LineTypeTableHandle;
    UCSTableHandle = before.UCSTableHandle;
    ViewTableHandle = before.ViewTableHandle;
    AppIDTableHandle = before.AppIDTableHandle;
    BlockRecordTableHandle = before.BlockRecordTableHandle;
    DimStyleTableHandle = before.DimStyleTableHandle;
    VPortTableHandle = before.VPortTableHandle;

    // Built after the clearing because the reader fills this drawing directly, through the
    // reference it is given.
    DxfReader reader(*this, data, size, mapped);
    DxfReader::WholeResult r;
    {
        ReadingScope scope(*state_);
        if (surface_)
            surface_->ClearSurface();
        raiseReadStatus(total, 0);
        // Set before the reader runs, so that values found in the file replace them and a file
        // without them does not inherit the former drawing's dates and times.
        FILLMODE = 1;
        DateCreated = SerialNow();
        DateLastEdited = SerialNow();
        TotalEditTime = 0;
        TotalEditTimeDays = 0;
        UserTimer = 0;
        UserTimerDays = 0;
        r = reader.readWhole();
        raiseReadStatus(total, total);
        // A window without width or height cannot be fitted to a surface; one flat side is enough,
        // such as 0..100 by 5..5. The window is replaced by the entities' bounds if
        // CalculateExtents returns true, otherwise x0 to y1 are not used.
        if (MaxX - MinX == 0 || MaxY - MinY == 0) {
            float x0, x1, y0, y1;
            if (surface_ && surface_->CalculateExtents(x0, x1, y0, y1)) {
                MaxX = x1;
                MinX = x0;
                MaxY = y1;
                MinY = y0;
            }
        }
    }
    bool incomplete = r.incomplete;

    // A file that breaks off after at least one entity is kept as a partial drawing; it is refused
    // only when it gave none.
    if (incomplete && Entities.isEmpty()) {
        // Not a drawing: everything goes back to what it was.
        static_cast<PlanixDatabase &>(*this) = std::move(before);
        state_->FileStatus = statusBefore;
        MinX = minX;
        MinY = minY;
        MaxX = maxX;
        MaxY = maxY;
        BaseX = baseX;
        BaseY = baseY;
        currentColor_ = colourBefore;
        currentTextStyle_ = styleBefore;
        RaiseError(ErrNotDXF, QStringLiteral("Not a valid DXF file"));
        return false;
    }

    if (surface_)
        surface_->DrawGrid();
    // Comes after the refusal above, so it can no longer reject the file; it merely sends it
    // through the repair branch below.
    if (DXFVersionNumber == 0 && (MaxX - MinX == 0 || MaxY - MinY == 0))
        incomplete = true;
    if (surface_)
        surface_->ResetZoomHistory();

    if (reader.problemCount > 0)
        RaiseError(ErrMalformed, reader.problemMessage());
    if (incomplete) {
        // A partial drawing may have stopped before its tables, and layer 0 stands for them here:
        // when it is missing, header defaults and standard tables are supplied. The 14 set for
        // AddLayer does not last, since an incomplete read ends with version 0.
        if (!LayerExists(QStringLiteral("0"))) {
            SetHeaderDefaults();
            DXFVersionNumber = 0;
            EnsureDefaultTables();
            DXFVersionNumber = 14;
            AddLayer(QStringLiteral("0"), 7);
            CurrentLayer = QStringLiteral("0");
        }
        if (surface_)
            surface_->Regen();
    } else {
        if (surface_ && ShowAxes)
            surface_->DrawAxes();
        if (surface_ && ShowBasePoint)
            surface_->DrawBasePoint();
        if (surface_ && ShowLimits)
            surface_->DrawLimits();
        raiseOk();
    }
    // Follows the additions above, so that the status they may leave is overwritten.
    setFileStatus(1);
    if (RegenAfterRead) {
        if (surface_)
            surface_->Regen();
        RegenAfterRead = false;
    }
    if (incomplete)
        DXFVersionNumber = 0;
    return true;
}

void PlanixDrawing::ReadDXFBlocks(const QString &DXFFileName, const QString &BlockName)
{
    if (DXFFileName.isEmpty()) {
        RaiseError(ErrSpecifyFileName, QStringLiteral("Specify file name"));
        return;
    }
    FileBytes bytes(DXFFileName);
    if (!bytes.ok()) {
        RaiseError(ErrCannotOpen, QStringLiteral("Impossibile aprire il file %1").arg(DXFFileName));
        return;
    }
    const int32_t total = total32(bytes.size());
    const int16_t version = DXFVersionNumber;
    // The number belongs to the open drawing, not to the file read now: 10 holds only while the
    // reader runs, and the saved value returns afterwards.
    DXFVersionNumber = 10;
    DxfReader reader(*this, bytes.data(), bytes.size());
    {
        ReadingScope scope(*state_);
        raiseReadStatus(total, 0);
        reader.readBlocksOnly(BlockName);
    }
    DXFVersionNumber = version;
    raiseReadStatus(total, total);
    if (reader.problemCount > 0)
        RaiseError(ErrMalformed, reader.problemMessage());
    setFileStatus(2);
}

void PlanixDrawing::LoadBlock(const QString &DXFFileName, const QString &BlockName)
{
    if (DXFFileName.isEmpty()) {
        RaiseError(ErrSpecifyFileName, QStringLiteral("Specify file name"));
        return;
    }
    QString name = BlockName;
    if (name.isEmpty()) {
        // The file's name without its folder and its extension.
        name = DXFFileName.mid(std::max(DXFFileName.lastIndexOf(u'\\'), DXFFileName.lastIndexOf(u'/')) + 1);
        // "plans/door.v2.dxf" gives "door.v2", later "DOOR.V2". A dot in first place is no
        // extension, so ".dxf" keeps its whole name.
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot > 0)
            name.truncate(dot);
    }
    name = name.toUpper();
    if (BlockExists(name) || Blocks.ContainsKey(name)) {
        RaiseError(ErrBlockExists, QStringLiteral("Block already exists"));
        return;
    }
    FileBytes bytes(DXFFileName);
    if (!bytes.ok()) {
        RaiseError(ErrCannotOpen, QStringLiteral("Impossibile aprire il file %1").arg(DXFFileName));
        return;
    }
    // The file's own blocks are read first, so that references among the entities read below can
    // find them. This call raises its own status events and errors.
    ReadDXFBlocks(DXFFileName);
    if (BlockExists(name) || Blocks.ContainsKey(name)) {
        // The file defines a block of the name itself: the new one would be refused.
        RaiseError(ErrBlockExists, QStringLiteral("Block already exists"));
        return;
    }
    const int32_t total = total32(bytes.size());
    DxfReader reader(*this, bytes.data(), bytes.size());
    {
        ReadingScope scope(*state_);
        raiseReadStatus(total, 0);
        // Must precede the reading of entities, which go into the block that is current.
        AddBlock(name);
        reader.readEntitiesIntoCurrentBlock();
    }
    raiseReadStatus(total, total);
    if (reader.problemCount > 0)
        RaiseError(ErrMalformed, reader.problemMessage());
    setFileStatus(2);
}

void PlanixDrawing::ReadDXFEntities(const QString &DXFFileName, float RotationAngle, float ScaleX, float ScaleY,
                                    float TranslationX, float TranslationY)
{
    if (DXFFileName.isEmpty()) {
        RaiseError(ErrSpecifyFileName, QStringLiteral("Specify file name"));
        return;
    }
    FileBytes bytes(DXFFileName);
    if (!bytes.ok()) {
        RaiseError(ErrCannotOpen, QStringLiteral("Impossibile aprire il file %1").arg(DXFFileName));
        return;
    }
    const int32_t total = total32(bytes.size());
    const int already = Entities.Count();
    const int16_t version = DXFVersionNumber;
    DXFVersionNumber = 10;
    DxfReader reader(*this, bytes.data(), bytes.size());
    {
        ReadingScope scope(*state_);
        raiseReadStatus(total, 0);
        reader.readEntitiesOnly(true);
    }
    DXFVersionNumber = version;
    raiseReadStatus(total, total);
    if (reader.problemCount > 0)
        RaiseError(ErrMalformed, reader.problemMessage());
    setFileStatus(2);
    // Items count from 1: with 5 entities before and 8 after, items 6, 7 and 8 are transformed and
    // the drawing's own stay untouched. The base point is the origin.
    for (int i = already + 1; i <= Entities.Count(); ++i)
        TransformEntity(*Entities.Item(i), 0, 0, RotationAngle, ScaleX, ScaleY, TranslationX, TranslationY);
}
