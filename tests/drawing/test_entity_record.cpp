// The entity record keeps the members few kinds use in a part of its own: every member still
// reads what was last given to it, a copy owns its own part, and the kind's descriptor follows the
// type it is given.
#include "drawing/planix_drawing.h"
#include "drawing/record_fields.h"

#include <gtest/gtest.h>

TEST(EntityRecord, EveryFieldReadsWhatWasStoredAndZeroAgainAfterIt)
{
    for (const DxfField<PlanixEntity> &f : DxfFields<PlanixEntity>()) {
        PlanixEntity e;
        const bool text = f.kind == DxfKind::Text || f.kind == DxfKind::TextUpper;
        const DxfValue v = text ? DxfValue{0, QStringLiteral("V%1").arg(f.code)} : DxfValue{double(f.code % 97 + 3), {}};
        f.store(e, v);
        if (text)
            EXPECT_EQ(f.load(e).text, v.text) << f.code;
        else
            EXPECT_EQ(f.load(e).num, v.num) << f.code;
        // No other field took the value.
        for (const DxfField<PlanixEntity> &g : DxfFields<PlanixEntity>()) {
            if (g.code == f.code)
                continue;
            EXPECT_TRUE(g.load(e).text.isEmpty()) << f.code << " then " << g.code;
            EXPECT_EQ(g.load(e).num, 0) << f.code << " then " << g.code;
        }
        f.store(e, DxfValue{});
        EXPECT_TRUE(f.load(e).text.isEmpty()) << f.code;
        EXPECT_EQ(f.load(e).num, 0) << f.code;
    }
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
