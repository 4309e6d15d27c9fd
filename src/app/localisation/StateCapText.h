#pragma once
// How a localised text is cased, and which kind of text component a binding drives.

namespace muster {

enum class StateCapText { None = 0, FirstCap = 1, FirstCapOnly = 2, AllCap = 3, AllLow = 4 };

// 0 is a plain UI text; the other kinds (rich and mesh texts) are left untouched.
enum class TypeText { Text = 0, RichText = 1, MeshText = 2, MeshUiText = 3 };

}  // namespace muster
