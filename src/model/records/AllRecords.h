#pragma once

#include "model/records/ColonyRecords.h"
#include "model/records/PlayerRecords.h"
#include "model/records/ProgressRecords.h"
#include "model/records/RewardRecords.h"
#include "model/records/ShopRecords.h"
