// Reads ASCII DXF text into a PlanixDrawing, section by section, as a stream of group-code/value
// pairs. Bad values are clamped or skipped and remembered, so that the read reports them once.
#pragma once

#include "drawing/dxf_lines.h"
#include "drawing/planix_drawing.h"
#include "drawing/record_fields.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class DxfReader {
public:
    // `mapped`: the data is a file mapped read-only, whose pages the read may give back behind it.
    DxfReader(PlanixDrawing &d, const char *data, qint64 size, bool mapped = false);

    struct Tag {
        int code = 0;
        std::string_view value;
        int line = 0;   // line number of the value
    };

    // What the reader met that it had to mend; the first such place and the count.
    int problemLine = 0;
    QString problemText;
    int problemCount = 0;
    QString problemMessage() const;

    // ReadDXF's section loop; true when a section other than ENTITIES was read.
    struct WholeResult {
        bool anySection = false;
        bool incomplete = true;
    };
    WholeResult readWhole();
    // ReadDXFBlocks, ReadDXFEntities and LoadBlock: only what they take of a file.
    void readBlocksOnly(const QString &filter);
    void readEntitiesOnly(bool withBlocks);
    void readEntitiesIntoCurrentBlock();

private:
    template <class F>
    void scanSections(bool version, F &&section);
    bool next(Tag &t);
    void pushBack(const Tag &t);
    void problem(int line, const QString &text);
    void progress();

    QString text(std::string_view v) const { return dec_.decode(v); }
    QString trimmed(std::string_view v) const { return dec_.decode(DxfTrim(v)); }
    double number(std::string_view v) const { return DxfNumber(v); }
    void noNumber(const Tag &t);
    int16_t round16(const Tag &t);
    int32_t round32(const Tag &t);
    DxfValue convert(DxfKind kind, const Tag &t);
    template <class R>
    bool store(R &r, const Tag &t);
    static DxfTag raw(const Tag &t, const DxfTextDecoder &dec) { return {t.code, dec.decode(t.value)}; }

    // Reads the pairs of one record up to the next group 0, which is left unread; false when the
    // file ended first.
    bool readRecord(std::vector<Tag> &tags);
    // At a section's end marker: true and consumed for (0, ENDSEC); false, left unread, when the
    // section ran into the next section or the end of the file.
    bool sectionEnd(const Tag &t);

    void readHeader();
    void headerVariable(const QString &name, const std::vector<Tag> &tags);
    void readClasses();
    void readTables();
    void readTable(const QString &name);
    void tableEntry(const QString &type, const std::vector<Tag> &tags);
    void readBlocks(const QString &filter);
    void readBlock(const QString &filter);
    // Reads entity records up to ENDSEC or ENDBLK (consumed, true) or another end (false).
    bool readEntities(bool blockMode);
    void entity(const QString &type, const PlanixEntityKind &typeKind, bool known, std::vector<Tag> &tags,
                bool blockMode);
    void readObjects();
    void skipSection(const QString &name, bool keep);

    PlanixDrawing &d_;
    DxfLineSource src_;
    DxfTextDecoder dec_;
    qint64 size_;
    int32_t lastProgress_ = -1;
    qint64 nextProgress_ = 0;   // before this position no step of the progress is due
    bool hasPeek_ = false;
    Tag peek_;
    // One copy of each entity type, layer name and owner, shared by the entities that name it.
    QHash<QString, QString> names_;
    const QString &shared(const QString &s)
    {
        auto it = names_.find(s);
        if (it == names_.end())
            it = names_.insert(s, s);
        return *it;
    }
    // A kept pair of an entity. Owner handles (330, the same in every record of a block), markers,
    // layers and the short values of flags repeat from record to record: one copy of each.
    DxfTag rawShared(const Tag &t)
    {
        DxfTag r = raw(t, dec_);
        if (t.code == 330 || t.code == 100 || t.code == 8 || (t.code < 1000 && t.value.size() <= 8))
            r.value = shared(r.value);
        return r;
    }
    // Entity types, layer and block names by the bytes a file writes them in: the same few stand in
    // every record, so each is decoded, trimmed, upper-cased and shared once per section read (the
    // decoder does not change within a section). `known`: a type the model holds whole, -1 not asked.
    struct UpperName {
        QString text;
        PlanixName name;   // the same, as records hold it
        int known = -1;
        const PlanixEntityKind *kind = nullptr;   // as an entity type; nullptr not asked
        bool layerMade = false;   // as a layer name: the drawing has that layer
    };
    struct BytesHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, UpperName, BytesHash, std::equal_to<>> upperNames_;
    UpperName &sharedUpper(std::string_view bytes);
    // Values of the pairs of records kept whole (a hatch's markers, flags and coordinates), as
    // recently met: the same short texts repeat from record to record. A table of a fixed size, not
    // a map of every value, so that a file of distinct values costs it nothing; emptied with the
    // names above.
    struct RecentValue {
        std::string bytes;
        QString text;
        bool used = false;
    };
    std::vector<RecentValue> recent_;
    QString recentValue(std::string_view bytes);
    // Layers by exact name, so that each entity's layer is looked up once.
    QHash<QString, std::shared_ptr<PlanixLayer>> knownLayers_;
    std::shared_ptr<PlanixLayer> layerNamed(const QString &name);
    std::shared_ptr<PlanixEntity> lastInsert_;
    // The other pairs of the SEQEND last read: the next one, most often the same, shares them.
    std::shared_ptr<const DxfTags> lastSeqEnd_;
    std::shared_ptr<const DxfTags> sharedSeqEnd(DxfTags &&tags);
};
