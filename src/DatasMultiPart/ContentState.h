#pragma once

// What the editor paints of a component in a language: its content, its
// empty placeholder alone, or the placeholder under its content.
enum class ContentState { Empty = 1, Placeholder = 2, Normal = 4 };
