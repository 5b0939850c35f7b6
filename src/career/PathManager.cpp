/*
 * Hands the road's width and waypoints to the polylines that draw it; roadLines get only the
 * points here, not the width.
 */
#include "career/PathManager.h"

#include "engine/ui/PolylineImage.h"

namespace game {

void PathManager::Awake() {
    if (!lineRenderer) return;
    lineRenderer->startWidth = lineWidth;
    lineRenderer->endWidth = lineWidth;
}

void PathManager::UpdateLineRenderer() {
    if (lineRenderer) lineRenderer->SetPositions(waypoints);
    for (engine::ui::PolylineImage* line : roadLines)
        if (line) line->SetPositions(waypoints);
}

} // namespace game
