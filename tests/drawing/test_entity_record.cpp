// The entity record keeps the members few kinds use in a part of its own: every member still
// reads what was last given to it, a copy owns its own part, and the kind's descriptor follows the
// type it is given.
#include "drawing/planix_drawing.h"
#include "drawing/record_fields.h"

#include <gtest/gtest.h>

namespace {

// Each field of a record's table, stored alone, reads back what was stored, in the record and in a
// copy of it, and no other field takes it; stored empty, it reads empty again.
template <class R>
void everyFieldReadsWhatWasStored()
{
    for (const DxfField<R> &f : DxfFields<R>()) {
        R r;
        const bool text = f.kind == DxfKind::Text || f.kind == DxfKind::TextUpper;
        const DxfValue v = text ? DxfValue{0, QStringLiteral("V%1").arg(f.code)} : DxfValue{double(f.code % 97 + 3), {}};
        f.store(r, v);
        const R copy = r;
        for (const R *x : std::initializer_list<const R *>{&r, &copy}) {
            if (text)
                EXPECT_EQ(f.load(*x).text, v.text) << f.code;
            else
                EXPECT_EQ(f.load(*x).num, v.num) << f.code;
        }
        for (const DxfField<R> &g : DxfFields<R>()) {
            if (g.code == f.code)
                continue;
            for (const R *x : std::initializer_list<const R *>{&r, &copy}) {
                EXPECT_TRUE(g.load(*x).text.isEmpty()) << f.code << " then " << g.code;
                EXPECT_EQ(g.load(*x).num, 0) << f.code << " then " << g.code;
            }
        }
        f.store(r, DxfValue{});
        EXPECT_TRUE(f.load(r).text.isEmpty()) << f.code;
        EXPECT_EQ(f.load(r).num, 0) << f.code;
    }
}

}   // namespace

TEST(EntityRecord, EveryFieldReadsWhatWasStoredAndZeroAgainAfterIt)
{
    everyFieldReadsWhatWasStored<PlanixEntity>();
}

TEST(EntityRecord, ACopyOwnsItsRarelyUsedMembers)
{
    PlanixDrawing d;
    auto e = d.make<PlanixEntity>();
    e->setEntityType(QStringLiteral("SPLINE"));
    e->setBlockName(QStringLiteral("door"));
    e->RawTags().push_back({1001, QStringLiteral("APP")});
    auto p = d.make<PlanixControlPoint>();
    p->setX(1500000.123);
    e->ControlPoint() = p;
    e->ControlPoints().Add(p);

    PlanixEntity c = *e;
    c.setBlockName(QStringLiteral("window"));
    c.RawTags().clear();
    c.ControlPoints().Clear();
    EXPECT_EQ(e->BlockName(), QStringLiteral("DOOR"));
    ASSERT_EQ(e->RawTags().size(), 1u);
    ASSERT_EQ(e->ControlPoints().Count(), 1);
    EXPECT_EQ(e->ControlPoints().Item(1)->X(), 1500000.123);
    EXPECT_EQ(c.BlockName(), QStringLiteral("WINDOW"));

    // Emptied of its collections, a copy keeps every other member.
    PlanixEntity empty = *e;
    empty.ClearCollections();
    EXPECT_EQ(empty.ControlPoints().Count(), 0);
    EXPECT_EQ(empty.BlockName(), QStringLiteral("DOOR"));
    EXPECT_EQ(e->ControlPoints().Count(), 1);
}

TEST(EntityRecord, TheKindFollowsTheType)
{
    struct Case {
        const char *given, *name;
        PlanixKindId id;
        PlanixDraw draw;
    };
    const Case cases[] = {
        {"line", "LINE", PlanixKindId::Line, PlanixDraw::Line},
        {"Arc", "ARC", PlanixKindId::Arc, PlanixDraw::Curve},
        {"LWPOLYLINE", "LWPOLYLINE", PlanixKindId::LwPolyline, PlanixDraw::Polyline},
        {"DIMENSION", "DIMENSION", PlanixKindId::Dimension, PlanixDraw::Insert},
        {"mtext", "MTEXT", PlanixKindId::MText, PlanixDraw::Text},
        // A kind without a descriptor of its own keeps its name in the entity.
        {"acad_proxy_entity", "ACAD_PROXY_ENTITY", PlanixKindId::Other, PlanixDraw::Nothing},
        {"", "", PlanixKindId::None, PlanixDraw::Nothing},
    };
    PlanixEntity e;
    EXPECT_EQ(e.Kind().id, PlanixKindId::None);
    for (const Case &c : cases) {
        e.setEntityType(QLatin1String(c.given));
        EXPECT_EQ(e.EntityType(), QLatin1String(c.name)) << c.given;
        EXPECT_EQ(e.Kind().id, c.id) << c.given;
        EXPECT_EQ(e.Kind().draw, c.draw) << c.given;
    }
    // The POLYLINE's layout follows its flags; one of a kind the model keeps raw has none.
    e.setEntityType(QStringLiteral("POLYLINE"));
    EXPECT_EQ(e.Kind().layout(8), DxfLayoutOf(QStringLiteral("POLYLINE"), 8));
    EXPECT_NE(e.Kind().layout(8), e.Kind().layout(0));
    e.setEntityType(QStringLiteral("MLINE"));
    EXPECT_EQ(e.Kind().layout(0), nullptr);
}

// Handles are held as numbers when their text is the number's own upper-case hex form; any other
// text comes back as it was given. The owner that followed the handle is put back in front of the
// kept pairs, in its place.
TEST(EntityRecord, HandlesAndOwnersComeBackAsTheyWereRead)
{
    const struct {
        const char *text;
        uint64_t number;
    } handles[] = {{"1A", 0x1A}, {"0", 0}, {"00B2", 0xB2}, {"b2", 0xB2}, {"FFFFFFFFFFFFFFFF", ~uint64_t(0)}, {"", 0}};
    for (const auto &h : handles) {
        PlanixEntity e;
        e.setHandle(QString::fromLatin1(h.text));
        const PlanixEntity copy = e;
        EXPECT_EQ(copy.Handle(), QString::fromLatin1(h.text));
        EXPECT_EQ(copy.HandleNumber(), h.number) << h.text;
    }

    PlanixEntity e;
    EXPECT_TRUE(e.setOwnerAfterHandle("1F"));
    e.ExtraTags.push_back({3, {1001, QStringLiteral("APP")}, 8, 1});
    DxfExtraTags scratch;
    const PlanixEntity copy = e;
    const DxfExtraTags &kept = copy.KeptPairs(scratch);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].tag, (DxfTag{330, QStringLiteral("1F")}));
    EXPECT_EQ(kept[0].position, 1);
    EXPECT_EQ(kept[0].after, 5);
    EXPECT_EQ(kept[0].afterOccurrence, 1);
    EXPECT_EQ(kept[1].tag.code, 1001);
    // A second owner, or one of another form, stays a kept pair as it stood.
    EXPECT_FALSE(e.setOwnerAfterHandle("20"));
    PlanixEntity f;
    EXPECT_FALSE(f.setOwnerAfterHandle(" 1F"));
    EXPECT_TRUE(f.KeptPairs(scratch).empty());
}

// The vertex holds the members only a POLYLINE's VERTEX gives in a part of its own, as the entity
// does: each member still reads what was last given to it, and nothing else.
TEST(EntityRecord, EveryVertexFieldReadsWhatWasStoredAndZeroAgainAfterIt)
{
    everyFieldReadsWhatWasStored<PlanixVertex>();
}

// Names held once for the program: two records given the same name read it, a new name replaces
// it in one record only, and the entity's layer is upper-cased while a vertex's is kept as given.
TEST(EntityRecord, SharedNamesReadWhatEachRecordWasGiven)
{
    PlanixEntity a, b;
    a.setLayerName(QStringLiteral("Pareti"));
    b.setLayerName(QStringLiteral("PARETI"));
    a.setTextStyle(QStringLiteral("Note"));
    b.setBlockName(QStringLiteral("porta"));
    EXPECT_EQ(a.LayerName(), QStringLiteral("PARETI"));
    EXPECT_EQ(&a.LayerName(), &b.LayerName());
    b.setLayerName(QStringLiteral("testi"));
    EXPECT_EQ(a.LayerName(), QStringLiteral("PARETI"));
    EXPECT_EQ(b.LayerName(), QStringLiteral("TESTI"));
    EXPECT_EQ(a.TextStyle(), QStringLiteral("Note"));
    EXPECT_EQ(b.BlockName(), QStringLiteral("PORTA"));
    EXPECT_TRUE(a.BlockName().isEmpty());
    b.setLayerName(QString());
    EXPECT_TRUE(b.LayerName().isEmpty());
    PlanixVertex v;
    v.setLayerName(QStringLiteral("Pareti"));
    EXPECT_EQ(v.LayerName(), QStringLiteral("Pareti"));
}

TEST(EntityRecord, TheSeqEndHandleComesBackAsItWasGiven)
{
    for (const char *text : {"9B", "0", "009B", "9b", "FFFFFFFFFFFFFFFF", ""}) {
        PlanixEntity e;
        e.setSeqEndHandle(QStringLiteral("1A"));
        e.setSeqEndHandle(QString::fromLatin1(text));
        const PlanixEntity copy = e;
        EXPECT_EQ(copy.SeqEndHandle(), QString::fromLatin1(text));
        EXPECT_EQ(e.SeqEndHandle(), QString::fromLatin1(text));
    }
    // The SEQEND's other pairs are shared between inserts, and each reads its own.
    PlanixEntity a, b;
    const auto tags = std::make_shared<const DxfTags>(DxfTags{{8, QStringLiteral("PORTE")}});
    a.setSeqEndTags(tags);
    b.setSeqEndTags(tags);
    b.setSeqEndTags(std::make_shared<const DxfTags>(DxfTags{{8, QStringLiteral("0")}}));
    ASSERT_EQ(a.SeqEndTags().size(), 1u);
    EXPECT_EQ(a.SeqEndTags()[0].value, QStringLiteral("PORTE"));
    EXPECT_EQ(b.SeqEndTags()[0].value, QStringLiteral("0"));
    EXPECT_TRUE(PlanixEntity().SeqEndTags().empty());
}
