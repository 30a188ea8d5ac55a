#pragma once

namespace content {

/// Registers the thirteen templates that trial courses are made of.
void RegisterTrialTemplates();

}  // namespace content
