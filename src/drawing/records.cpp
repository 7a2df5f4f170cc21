#include "drawing/records.h"

PlanixEntity::PlanixEntity(std::shared_ptr<DrawingState> state)
    : PlanixRecord(std::move(state)), kind_(&PlanixEntityKindOf(QString()))
{
}

void PlanixEntity::setEntityType(const QString &v)
{
    const QString name = v.toUpper();
    kind_ = &PlanixEntityKindOf(name);
    if (!kind_->known())
        more().TypeName = name;
    else if (more_())
        more().TypeName.clear();
    touch();
}

void PlanixEntity::ClearCollections()
{
    Vertex.reset();
    Vertexes.Clear();
    if (more_())
        more().lists.reset();
}

const QString &PlanixEntity::noText()
{
    static const QString none;
    return none;
}

const DxfTags &PlanixEntity::noTags()
{
    static const DxfTags none;
    return none;
}
