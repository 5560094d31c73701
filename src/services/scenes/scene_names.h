/*
 * Scene names shared by the code that loads scenes, each defined once for the whole program.
 */
#pragma once

namespace dogear::SceneNames {

inline constexpr const char* LobbyScene = "LobbyScene";
inline constexpr const char* GameScene = "GameScene";
inline constexpr const char* LaunchScene = "LaunchScene";
inline constexpr const char* LoadingScene = "LoadingScene";

}  // namespace dogear::SceneNames
