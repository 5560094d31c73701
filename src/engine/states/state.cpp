#include "engine/states/state.h"

#include "services/analytics/analytics_service.h"
#include "services/analytics/analytics_vocabulary.h"
#include "services/analytics/level_name_helper.h"

namespace dogear {

Task NodeState::OnEnter(CancellationToken ct) {
    co_await BaseState::OnEnter(ct);
    SetCurrentNodeIdInUser();
}

void NodeState::SaveNextNodeAsPlace() {
    if (const BaseNode* next = baseNode.GetNextNode()) Progress().SetNodeId(next->Id());
}

void NodeState::LogLevelStarted() {
    // A new story stands at 0, and its first level is 1.
    if (GetLevelNumber() == 0) IncrementLevelNumber();
    const std::string levelName = GetLevelName();
    Progress().SetAnalyticsLevelName(levelName);
    analyticsService.LogLevelStart({.LevelNumber = GetLevelNumber(), .LevelName = levelName});
}

void NodeState::LogLevelFinished(const std::string& result, LevelFinishInfo levelFinishInfo) {
    levelFinishInfo.LevelNumber = GetLevelNumber();
    levelFinishInfo.LevelName = GetLevelName();
    levelFinishInfo.Result = result;
    analyticsService.LogLevelFinish(std::move(levelFinishInfo));

    if (result == LevelFinishResult::Next) IncrementLevelNumber();
}

bool NodeState::IsCreationOrWarningOrEnterName() const {
    return LevelNameHelper::IsUnique(&baseNode);
}

int NodeState::GetLevelNumber() const {
    return IsCreationOrWarningOrEnterName() ? 0 : Progress().GetLevelNumber();
}

std::string NodeState::GetLevelName() const {
    return IsCreationOrWarningOrEnterName() ? LevelNameHelper::Name(&baseNode) : Id();
}

void NodeState::IncrementLevelNumber() {
    if (!IsCreationOrWarningOrEnterName()) Progress().IncrementLevelNumber();
}

}  // namespace dogear
