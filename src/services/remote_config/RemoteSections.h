#pragma once
// The ads sections of a remote-configuration parse, each applied where its readers look: the
// media-source codes to attribution, the policy per country and campaign (with the copies held
// for attribution data still to come) and the second-interstitial policy into the orchestrator's
// policy in force, the default ad-unit ids and placement lists to the adapters and the policy,
// the floor steps, and the A/B-test keys to the event log. Each raises on a malformed value
// (RemoteValueError, or a policy parser's own error) after applying what came before it, and
// answers whether it applied something the orchestrator must re-apply. With no orchestrator (ads
// are off for the country) the policy sections go to a detached policy that nothing reads, so
// that their stored side effects still happen and the parse goes on.

#include "services/remote_config/RemoteReads.h"

namespace muster::remote_sections {

void mediaSources(const RemoteReads& remote);
bool adsRegion(const RemoteReads& remote);
bool adsRegion2(const RemoteReads& remote);
bool defaultIds(const RemoteReads& remote);
bool idsPlacement(const RemoteReads& remote);
bool floors(const RemoteReads& remote);
void abTestKeys(const RemoteReads& remote);

}  // namespace muster::remote_sections
