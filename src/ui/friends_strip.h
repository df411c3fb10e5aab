// What the strips under the level info panel and the won panel show: friends, or a way to get some.
#pragma once

#include "engine/group.h"

namespace zubbly {

class Services;
struct FriendScoreRow;

inline constexpr int rankBadgeCount = 4;
inline constexpr float friendPictureSide = 34;
inline constexpr const char* challengeText = "Challenge your friends on Facebook!";

// The picture at the slot's origin, with the name and the score beneath. Ranks count from 1.
void addFriendScore(Group& slot, Services& services, const FriendScoreRow& row, int rank,
                    int nameLength);

// The challenge, over a login button with the id "fb".
void addLoginPrompt(Group& parent, Vec2 centre, Services& services, Action onLogin);

}  // namespace zubbly
