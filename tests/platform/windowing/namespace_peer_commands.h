#pragma once

// What the window namespace tests and their second process, namespace_peer, say to each other: the
// peer's window class and the commands its window answers.

#include <string_view>

#include "platform/windowing/window_namespace.h"

namespace platform::testing {

constexpr std::u16string_view kPeerClass = u"NamespacePeer";
constexpr std::u16string_view kHomeClass = u"NamespaceHome";

// To the peer. kEcho (posted, wParam n, lParam the home window): the peer posts kEchoed n back.
constexpr UINT kEcho = kFirstSharedCommand;
// kNest (sent, wParam n, lParam the home window): the peer sends kDouble n to home and answers its
// result + 1.
constexpr UINT kNest = kFirstSharedCommand + 1;
// kHang (sent, lParam the home window): the peer posts kHanging to home and never answers.
constexpr UINT kHang = kFirstSharedCommand + 2;
// kStartTicks (posted): the peer sets a 250 ms timer that posts kTicked with its tick count to home.
constexpr UINT kStartTicks = kFirstSharedCommand + 3;
// kWriteValue (posted, wParam n): the peer writes n to kPeerValue under kSharedKey in HKCU.
constexpr UINT kWriteValue = kFirstSharedCommand + 8;
// kReadValue (sent): the peer answers kHomeValue under kSharedKey in HKCU, or -1 when it cannot read it.
constexpr UINT kReadValue = kFirstSharedCommand + 9;
// kDeleteKey (posted): the peer deletes kSharedKey.
constexpr UINT kDeleteKey = kFirstSharedCommand + 10;
// kChildAt (sent, wParam n, lParam a window): the peer answers the handle of the window's n-th child,
// front first, as it walks them with GetWindow; 0 when there is none.
constexpr UINT kChildAt = kFirstSharedCommand + 11;
constexpr std::u16string_view kSharedKey = u"Software\\Namespace";
constexpr std::u16string_view kPeerValue = u"Peer";
constexpr std::u16string_view kHomeValue = u"Home";
// As soon as it has joined, before it makes a window, the peer writes here what it found: kHomeValue when
// home's window was there too, else kNothingJoined.
constexpr std::u16string_view kJoinedValue = u"Joined";
constexpr DWORD kNothingJoined = 0xFFFFFFFE;

// To home.
constexpr UINT kEchoed = kFirstSharedCommand + 4;
constexpr UINT kDouble = kFirstSharedCommand + 5;
constexpr UINT kHanging = kFirstSharedCommand + 6;
constexpr UINT kTicked = kFirstSharedCommand + 7;

// The peer answers WM_COPYDATA with dwData plus the sum of the bytes it received, times 1000 plus cbData.
constexpr LRESULT kCopySumFactor = 1000;
// A WM_COPYDATA whose dwData is this is answered as any, and then the peer leaves the namespace at once
// and ends.
constexpr ULONG_PTR kAnswerAndLeave = 0x1EAF;

}  // namespace platform::testing
