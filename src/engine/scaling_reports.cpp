/*
 * Holds the one shared callback table, initially filled with no-ops.
 */
#include "engine/scaling_reports.h"

ScalingReports scalingReports;
