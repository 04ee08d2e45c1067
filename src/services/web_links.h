#pragma once
// The maker's web pages, shown as captions of the link labels and opened with the
// desktop. Kept here so that one change moves every link.
namespace weblinks {

inline constexpr const char* kWebSite = "https://rinkora.example/";
inline constexpr const char* kForum = "https://rinkora.example/forum/";

}  // namespace weblinks
