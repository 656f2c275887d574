#pragma once

/// The tags by which the interface finds its cameras, canvases and safe areas.
namespace CorvaneHelper::Tag {

inline constexpr const char* MainCanvas = "MainCanvas";
inline constexpr const char* MsgBoxCanvas = "MsgBoxCanvas";
inline constexpr const char* UICamera = "UICamera";
inline constexpr const char* MainCamera = "MainCamera";
inline constexpr const char* SafeArea = "SafeArea";

} // namespace CorvaneHelper::Tag
