// Recording fakes of the service interfaces, with scripted answers.
#pragma once
