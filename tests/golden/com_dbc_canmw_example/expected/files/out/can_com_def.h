/*
 *  can_com_def.h
 *  <date>
 *  NIRA Version 2.11
 *  <command line>
 */
#ifndef CAN_COM_DEF_H
#define CAN_COM_DEF_H

/* ECU情報 */
/* 電源投入後から初期化完了までの時間(ms) */
#define CAN_ECU_INIT_TIME		(100)

#define CAN_COM_NUM_RCVQUE		(4)				/* 受信キューの数 */
#define CAN_COM_NUM_SNDQUE		(4)				/* 送信キューの数 */
#define CAN_COM_TIME_SNDSTOP	(1000)				/* 通信途絶判定時間 */
#define CAN_COM_SND_IVL			(10)				/* COM送信間の確保時間(ms) */

/* イベント-イベント間隔保障時間 */
#define CAN_COM_EVNT_ITV_CNTDATA ((UINT16)(50))	/* カウンタ値 */

/* 全体 */
#define CAN_COM_MAIN_CYCLE		(10)				/* メイン1周期 */

/* API関連 */
#define CAN_COM_NUM_CANID		(4)				/* 送受信CAN-IDの数 */
#define CAN_COM_NUM_SNDDATA		(3)				/* 送信データIDの数 */
#define CAN_COM_NUM_RCVDATA		(2)				/* 受信データIDの数 */

/* COM関連 */
#define CAN_COM_USE_RCVINT		(CAN_FALSE)		/* COMの受信割込み使用 */

/* ノード監視 */
#define engine				( 0 )
#define brake				( 1 )
#define dashboard				( 2 )

#define CAN_COM_OWN_NODE_CANID	((UINT16)(0x210))	/* COM自ノードCAN-ID */
#define CAN_COM_OWN_NODE_IDX	(engine)		/* COM自ノードコールバックインデックス */

#define CAN_COM_NM_INDIRECT

#endif	/* ! CAN_COM_DEF_H */

