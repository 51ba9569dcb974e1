#pragma once
void brief_drucken();
