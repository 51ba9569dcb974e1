#pragma once
void start();
