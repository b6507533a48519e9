// Control ids of the frame's dialogs, shared by the resources and the code.
#pragma once
